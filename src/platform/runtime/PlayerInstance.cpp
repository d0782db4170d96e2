#include "platform/runtime/PlayerInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessarune {
namespace {

/// What a later start sends to the holder, and the longest line that the holder reads.
constexpr QByteArrayView FRONT_REQUEST = "front\n";
constexpr qint64 LONGEST_REQUEST = 64;

/// A lock whose holder's process id has come round again, after a power cut, to another living process: older than
/// this, it is taken for stale. A living holder keeps the system's lock on the file besides, which no age undoes.
constexpr std::chrono::milliseconds STALE_LOCK{10'000};
constexpr std::chrono::milliseconds ANSWER_WAIT{1000};
constexpr std::chrono::milliseconds RETRY{100};

} // namespace

QString instanceSocketName(const QString& storage, uint user) {
    // A socket's path holds little more than a hundred bytes, and a storage path may be longer: a digest stands for it.
    const QByteArray key = QByteArray::number(user) + ':' + QDir::cleanPath(storage).toUtf8();
    return "tessarune-" + QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32);
}

PlayerInstance::PlayerInstance(const QString& storage)
    : lockPath_(QDir(storage).filePath("tessarune.lock")), lock_(lockPath_) {
    QDir().mkpath(storage);
    // The canonical path, so that two paths to one folder reach one player.
    socketName_ = instanceSocketName(QDir(storage).canonicalPath(), ::getuid());
    lock_.setStaleLockTime(STALE_LOCK);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
            readRequest(socket);
        }
    });
}

PlayerInstance::~PlayerInstance() = default;

PlayerInstance::Claim PlayerInstance::claim(std::chrono::milliseconds patience) {
    const QDeadlineTimer deadline(patience);
    for (;;) {
        const bool locked = lock_.tryLock(RETRY);
        if (locked || lock_.error() != QLockFile::LockFailedError) {
            // A player that could not make its lock, on a full disk, still answers on the socket, which takes no room
            // in the storage: the later starts are sent to it, even one that finds room for a lock again.
            if (askHolderToFront()) {
                if (locked)
                    lock_.unlock();
                return Claim::Elsewhere;
            }
            listen();
            if (locked)
                return Claim::Held;
            qWarning("tessarune: cannot make the lock file %s; only the players that answer on this storage's socket "
                     "keep another off it.",
                     qPrintable(lockPath_));
            return Claim::Unguarded;
        }
        if (askHolderToFront())
            return Claim::Elsewhere;
        if (removeIfAbandoned())
            continue;
        if (deadline.hasExpired())
            return Claim::Unanswered;
    }
}

void PlayerInstance::stopAnswering() {
    server_.close();
}

void PlayerInstance::resumeAnswering() {
    if (!server_.isListening())
        listen();
}

bool PlayerInstance::askHolderToFront() const {
    QLocalSocket socket;
    socket.connectToServer(socketName_);
    if (!socket.waitForConnected(int(ANSWER_WAIT.count())))
        return false;
    socket.write(FRONT_REQUEST.data(), FRONT_REQUEST.size());
    const bool sent = socket.waitForBytesWritten(int(ANSWER_WAIT.count())) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    return sent;
}

// Qt clears a stale lock only once it has written a second lock file beside it, which a full disk refuses; the
// system's lock on the file tells without writing anything. Its maker takes that lock before it writes the file, so a
// file with something in it and no lock on it is one whose holder has gone.
bool PlayerInstance::removeIfAbandoned() const {
    const int file = ::open(QFile::encodeName(lockPath_).constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    struct stat status {};
    const bool abandoned = ::fstat(file, &status) == 0 && status.st_size > 0 && ::flock(file, LOCK_EX | LOCK_NB) == 0;
    if (abandoned)
        QFile::remove(lockPath_);
    ::close(file);
    return abandoned;
}

void PlayerInstance::listen() {
    // The lock is held, so a socket of this name can only be left over from a holder that died.
    QLocalServer::removeServer(socketName_);
    if (!server_.listen(socketName_)) {
        qWarning("tessarune: later starts on this storage cannot reach this player: %s",
                 qPrintable(server_.errorString()));
    }
}

void PlayerInstance::readRequest(QLocalSocket* socket) {
    if (!socket->canReadLine() && socket->bytesAvailable() < LONGEST_REQUEST)
        return;
    const QByteArray request = socket->readLine(LONGEST_REQUEST);
    socket->disconnectFromServer();
    if (request == FRONT_REQUEST)
        emit frontAsked();
}

} // namespace tessarune
