#include "helpers/DownloadList.h"

#include "platform/console/Console.h"
#include "platform/http/HttpClient.h"
#include "support/Files.h"
#include "support/SimulatedClock.h"
#include "support/Testing.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace tessarune::test {
namespace {

constexpr qint64 MiB = 1 << 20;
constexpr qint64 PIECE = 256 << 10;

/// A web server whose files are made up as they are sent, in pieces as the connection takes them, and which counts
/// what it has written to each.
class MadeUpFiles : public QTcpServer {
public:
    struct File {
        /// What goes out; -1 for ever.
        qint64 size;
        /// What the head announces; none when negative.
        qint64 announced;
        /// Sends nothing but the head, and then only at `trickle`.
        bool trickles = false;
    };

    MadeUpFiles() {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::bytesWritten, [this, socket] { goOn(socket); });
        });
    }

    QString address(const QString& name) const { return QString("http://127.0.0.1:%1/%2").arg(serverPort()).arg(name); }
    /// What has been written to the connection that is open, if any.
    qint64 sending() const {
        return latest_ && latest_->state() == QAbstractSocket::ConnectedState
                   ? sent.value(latest_->property("name").toString())
                   : 0;
    }
    bool isIdle() const { return !latest_ || latest_->state() != QAbstractSocket::ConnectedState; }
    /// One more byte to the open connection.
    void trickle() {
        if (latest_) {
            latest_->write(".");
            ++sent[latest_->property("name").toString()];
        }
    }

    QMap<QString, File> files;
    /// By file: what was written to its latest connection.
    QMap<QString, qint64> sent;

private:
    void answer(QTcpSocket* socket) {
        const QByteArray request = socket->readAll();
        if (socket->property("name").isValid())
            return;
        const QString name = QString(request.split(' ').value(1)).mid(1);
        socket->setProperty("name", name);
        latest_ = socket;
        sent[name] = 0;
        const File file = files.value(name);
        QByteArray head = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
        if (file.announced >= 0)
            head += "Content-Length: " + QByteArray::number(file.announced) + "\r\n";
        socket->write(head + "\r\n");
        goOn(socket);
    }

    void goOn(QTcpSocket* socket) {
        const QString name = socket->property("name").toString();
        const File file = files.value(name);
        if (file.trickles || socket->bytesToWrite() > MiB || socket->state() != QAbstractSocket::ConnectedState)
            return;
        const qint64 left = file.size < 0 ? PIECE : std::min(PIECE, file.size - sent[name]);
        if (left <= 0)
            return socket->disconnectFromHost();
        socket->write(QByteArray(left, '\xff'));
        sent[name] += left;
    }

    QPointer<QTcpSocket> latest_;
};

class Downloads : public testing::Test {
protected:
    /// Fetches the list to its end, and gives the names of the files in the folder.
    QStringList fetch(const QList<std::pair<QString, qint64>>& filesAndLargest) {
        QList<Download> downloads;
        for (const auto& [name, largest] : filesAndLargest)
            downloads.append({server.address(name), folder.filePath(name), name, largest});
        bool finished = false;
        DownloadList list(queue, LogChannel("Mirror"), [&] { finished = true; });
        list.fetch(downloads);
        EXPECT_TRUE(clock.advanceUntil([&] { return finished; }, 10min));
        EXPECT_TRUE(waitUntil([&] { return server.isIdle(); }));
        return filesBelow(folder.path());
    }

    qsizetype warnings() const { return std::ranges::count(console.lines(), LogLevel::Warn, &ConsoleLine::level); }

    QTemporaryDir folder;
    SimulatedClock clock;
    Console console{clock, {}};
    HttpClient http{clock};
    MadeUpFiles server;
    qint64 freeSpace = -1;
    DownloadQueue queue{http, clock,
                        [this](const QString&) { return freeSpace < 0 ? -1 : freeSpace - server.sending(); }};
};

TEST_F(Downloads, AFileBeyondItsKindsLargestIsStoppedThereLeavesNothingAndFreesTheLine) {
    server.files = {{"endless.mp3", {-1, -1}}, {"announced.mp3", {-1, 1ll << 40}}, {"whole.mp3", {MiB, MiB}}};
    EXPECT_EQ(fetch({{"endless.mp3", 4 * MiB}, {"announced.mp3", 4 * MiB}, {"whole.mp3", MiB}}),
              QStringList{"whole.mp3"});
    // What the connection held when it was dropped.
    EXPECT_LT(server.sent["endless.mp3"], 16 * MiB);
    EXPECT_LT(server.sent["announced.mp3"], 16 * MiB);
}

TEST_F(Downloads, AFileThatTricklesFailsAndTheNextFollows) {
    server.files = {{"trickling.mp3", {MiB, MiB, true}}, {"next.mp3", {MiB, MiB}}};
    bool finished = false;
    DownloadList list(queue, LogChannel("Mirror"), [&] { finished = true; });
    list.fetch({{server.address("trickling.mp3"), folder.filePath("trickling.mp3"), "trickling.mp3", MiB},
                {server.address("next.mp3"), folder.filePath("next.mp3"), "next.mp3", MiB}});
    clock.setPatience(0ms);
    while (!finished && clock.elapsed() < 5min) {
        server.trickle();
        const QDeadlineTimer reading(50);
        ASSERT_TRUE(waitUntil([&] { return reading.hasExpired(); }));
        std::ignore = clock.advanceUntil([&] { return finished; }, 5s);
    }
    EXPECT_LT(clock.elapsed(), 1min);
    EXPECT_EQ(filesBelow(folder.path()), QStringList{"next.mp3"});
}

TEST_F(Downloads, MirroringLeavesTheMarginFreeWithOneWarningAndRemovesNothing) {
    writeFile(folder.filePath("kept.mp3"), "mirrored before");
    const QStringList kept{"kept.mp3"};
    freeSpace = DownloadQueue::FREE_SPACE_MARGIN + 10 * MiB;
    server.files = {{"announced.mp3", {20 * MiB, 20 * MiB}}, {"growing.mp3", {30 * MiB, -1}}, {"fits.mp3", {MiB, MiB}}};
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(fetch({{"announced.mp3", 64 * MiB}}), kept);
        EXPECT_EQ(fetch({{"growing.mp3", 64 * MiB}}), kept);
        EXPECT_LT(server.sent["growing.mp3"], 16 * MiB);
    }
    EXPECT_EQ(fetch({{"fits.mp3", 64 * MiB}}), QStringList({"fits.mp3", "kept.mp3"}));
    freeSpace = DownloadQueue::FREE_SPACE_MARGIN - 1;
    server.files["more.mp3"] = {MiB, MiB};
    EXPECT_EQ(fetch({{"more.mp3", 64 * MiB}}), QStringList({"fits.mp3", "kept.mp3"}));
    EXPECT_FALSE(server.sent.contains("more.mp3"));
    EXPECT_EQ(warnings(), 1);

    // Once there has been room, a new shortage is told again.
    freeSpace = 2 * DownloadQueue::FREE_SPACE_MARGIN;
    EXPECT_EQ(fetch({{"more.mp3", 64 * MiB}}), QStringList({"fits.mp3", "kept.mp3", "more.mp3"}));
    freeSpace = DownloadQueue::FREE_SPACE_MARGIN;
    EXPECT_EQ(fetch({{"announced.mp3", 64 * MiB}}), QStringList({"fits.mp3", "kept.mp3", "more.mp3"}));
    EXPECT_EQ(warnings(), 2);
}

TEST_F(Downloads, ALengthThatWouldEatIntoTheMarginIsRefusedAtTheHead) {
    freeSpace = DownloadQueue::FREE_SPACE_MARGIN + 10 * MiB;
    // No byte of the body comes unless the test sends it: the head alone has to decide.
    server.files = {{"announced.mp3", {20 * MiB, 20 * MiB, true}}};
    EXPECT_EQ(fetch({{"announced.mp3", 64 * MiB}}), QStringList());
    EXPECT_EQ(warnings(), 1);
    EXPECT_LT(clock.elapsed(), 5s);
}

} // namespace
} // namespace tessarune::test
