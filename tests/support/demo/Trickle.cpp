/*
 * Feeds a connection in small pieces and waits for the other end to take each one before the
 * simulated clock moves on. A piece goes to the newest matching request, and the wait then follows
 * it through Qt's buffers, the kernel's send queue and the peer's receive queue. Those waits are
 * limited in real time, while `every` measures its steps and its limit on the simulated clock.
 */
#include "support/demo/Trickle.h"

#include "platform/clock/PendingIo.h"
#include "support/Testing.h"

#include <QDir>
#include <QSslSocket>

#include <arpa/inet.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

namespace tessarune::test {
namespace {

/// Time enough for a request to cross the loopback, even on a loaded machine.
constexpr std::chrono::milliseconds REQUEST_ON_ITS_WAY = 5s;

// Both sides hold the port and address in network byte order, so they compare without conversion.
bool isSameAddress(const sockaddr_in& a, const sockaddr_in& b) {
    return a.sin_port == b.sin_port && a.sin_addr.s_addr == b.sin_addr.s_addr;
}

/// The descriptor of this process whose connection is the other end of `descriptor`'s; -1 when the peer is elsewhere.
int peerInThisProcess(int descriptor) {
    sockaddr_in local{};
    sockaddr_in remote{};
    socklen_t size = sizeof local;
    if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &size) != 0 || local.sin_family != AF_INET)
        return -1;
    // The calls overwrite `size` with the length they filled in, so it is set anew before each
    // one.
    size = sizeof remote;
    if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&remote), &size) != 0)
        return -1;
    // Sockets are not regular files, so QDir lists their descriptors only with `QDir::System`.
    for (const QString& entry : QDir("/proc/self/fd").entryList(QDir::Files | QDir::System)) {
        const int candidate = entry.toInt();
        sockaddr_in theirs{};
        sockaddr_in theirPeer{};
        size = sizeof theirs;
        // `getsockname` fails for descriptors that are no sockets, or that were closed since the
        // listing, and these are skipped.
        if (candidate == descriptor || getsockname(candidate, reinterpret_cast<sockaddr*>(&theirs), &size) != 0 ||
            theirs.sin_family != AF_INET)
            continue;
        size = sizeof theirPeer;
        // The two ends mirror each other: if this one runs from port 5000 to 6000, the peer's runs
        // from 6000 to 5000.
        if (getpeername(candidate, reinterpret_cast<sockaddr*>(&theirPeer), &size) == 0 &&
            isSameAddress(theirs, remote) && isSameAddress(theirPeer, local))
            return candidate;
    }
    return -1;
}

// A TLS socket can have handed over all plain bytes while encrypted ones still wait, so both
// counts are needed.
qint64 stillToWrite(QTcpSocket& socket) {
    const auto* secure = qobject_cast<QSslSocket*>(&socket);
    return socket.bytesToWrite() + (secure ? secure->encryptedBytesToWrite() : 0);
}

} // namespace

bool Trickle::waitUntilRead(QTcpSocket& socket, Milliseconds limit) {
    const int descriptor = static_cast<int>(socket.socketDescriptor());
    int peer = -1;
    return waitUntil(
        [&] {
            // A closed connection ends the wait as a success, since nothing more can be read from
            // this side.
            if (socket.state() != QAbstractSocket::ConnectedState)
                return true;
            if (stillToWrite(socket) > 0)
                return false;
            int unacknowledged = 0;
            // This must come before the look at the peer's queue. Only when all bytes are
            // acknowledged does an empty receive queue mean that they were taken, rather than that
            // they have not arrived.
            if (ioctl(descriptor, SIOCOUTQ, &unacknowledged) != 0 || unacknowledged > 0)
                return false;
            // Once found, the peer is kept, which saves a walk through all descriptors at each
            // poll. Without one in this process, the acknowledgement has to do.
            if (peer < 0)
                peer = peerInThisProcess(descriptor);
            int unread = 0;
            return peer < 0 || (ioctl(peer, FIONREAD, &unread) == 0 && unread == 0);
        },
        limit);
}

const ScriptedServer::Request* Trickle::target() {
    // Searches from the newest request back. The result points into the server's list, which may
    // move when another request is appended, so use it before the event loop runs again.
    for (auto request = server_.requests.crbegin(); request != server_.requests.crend(); ++request) {
        if (!request->isDropped() && (!into_ || into_(*request)))
            return &*request;
    }
    return nullptr;
}

bool Trickle::send(const QByteArray& bytes) {
    const ScriptedServer::Request* request = awaitTarget();
    return request && write(*request, bytes);
}

bool Trickle::sendNext(qint64 size) {
    const ScriptedServer::Request* request = awaitTarget();
    if (!request)
        return false;
    // The position is kept for each socket, so a new connection starts the body again. A body of
    // 1000 bytes sent by 400 gives 400, 400 and 200, and after that empty pieces.
    qint64& sent = sent_[request->socket];
    const QByteArray piece = body.isEmpty() ? QByteArray(size, '.') : body.mid(sent, size);
    sent += piece.size();
    return write(*request, piece);
}

bool Trickle::write(const ScriptedServer::Request& request, const QByteArray& bytes) {
    request.socket->write(bytes);
    // What the peer has read is handed over within its event loop, which the wait runs.
    const bool isRead = waitUntilRead(*request.socket);
    clock_.settle();
    return isRead;
}

const ScriptedServer::Request* Trickle::awaitTarget() {
    // A transfer that the player has just begun has its request on the way.
    std::ignore = waitUntil([this] { return target() || !PendingIo::isAnyAlive(REQUEST_ON_ITS_WAY); }, 60s);
    return target();
}

Milliseconds Trickle::every(Milliseconds step, qint64 size, const std::function<bool()>& done, Milliseconds limit) {
    const Milliseconds start = clock_.elapsed();
    // With a step of 1000 ms, a limit of 2500 ms and `done` never true, pieces go out at 0, 1000
    // and 2000 ms, and the last step is cut to 500 ms.
    while (!done() && clock_.elapsed() - start < limit) {
        std::ignore = sendNext(size);
        std::ignore = clock_.advanceUntil(done, std::min(step, limit - (clock_.elapsed() - start)));
    }
    return clock_.elapsed() - start;
}

} // namespace tessarune::test
