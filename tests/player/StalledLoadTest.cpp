#include "platform/audio/Sound.h"
#include "player/PlayerRig.h"
#include "support/demo/DemoService.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace tessarune::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A media server that answers each request with the head of a long file, then gives its bytes one at a time.
class TricklingServer : public QTcpServer {
public:
    explicit TricklingServer(QByteArray file) : file_(std::move(file)) {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, [this, socket] {
                if (std::exchange(newest_, socket) != socket)
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(file_.size()) +
                                  "\r\n\r\n");
                socket->readAll();
            });
        });
    }

    QString address() const { return QString("http://127.0.0.1:%1/track.mp3").arg(serverPort()); }
    /// The next byte to the newest connection; false when there is none yet.
    bool trickle() {
        if (!newest_)
            return false;
        newest_->write(file_.mid(sent_[newest_]++, 1));
        return true;
    }

private:
    QByteArray file_;
    QTcpSocket* newest_ = nullptr;
    QHash<QTcpSocket*, qsizetype> sent_;
};

struct StalledLoadTest : testing::Test, PlayerRig {
    StalledLoadTest() {
        host.reachable = false;
        clock.setPatience(0ms);
    }

    /// An entry of which the server sends `afterBytes`, and then nothing until it is released.
    Shared<QueueItem> stalling(const QString& label, qint64 afterBytes, const QByteArray& mp3 = silentMp3(60s)) {
        const QString address = service.serve("medias/" + label, mp3);
        service.stallPath("medias/" + label, afterBytes);
        return entryAt(label, address);
    }
    [[nodiscard]] bool waitForBytes(qint64 bytes) {
        return waitUntil([&] { return player.currentSound()->bytesLoaded() == bytes; });
    }

    DemoService service;
};

TEST_F(StalledLoadTest, TheFourthEntryWithoutAByteForFourSecondsStartsFallback) {
    const auto silent = stalling("silent", 0);
    player.queueAddEnd({silent, silent, silent, silent});
    runTo(17300ms);
    EXPECT_FALSE(host.fallback);
    runTo(17400ms);
    EXPECT_TRUE(host.fallback);
    EXPECT_FALSE(player.isPlaying());
    // Each entry is given up on after 4.1 s, and the next one taken at once.
    EXPECT_THAT(heard("load"),
                ElementsAre("1000 load silent", "5100 load silent", "9200 load silent", "13300 load silent"));
    EXPECT_THAT(heard("fade"), IsEmpty());
}

TEST_F(StalledLoadTest, AServerThatTricklesStallsAsOneThatSendsNothing) {
    TricklingServer server(silentMp3(60s));
    const auto trickling = entryAt("trickling", server.address());
    player.queueAddEnd({trickling, trickling, trickling, trickling});
    runTo(1s);
    for (Milliseconds at = 2s; at <= 21s && !host.fallback; at += 1s) {
        const auto sound = player.currentSound();
        // Between two entries the byte goes to a connection that has been dropped.
        if (sound && server.trickle())
            std::ignore =
                waitUntil([&, before = sound->bytesLoaded()] { return sound->bytesLoaded() > before; }, 200ms);
        runTo(at);
    }
    EXPECT_TRUE(host.fallback);
    EXPECT_THAT(heard("load"), ElementsAre("1000 load trickling", "5100 load trickling", "9200 load trickling",
                                           "13300 load trickling"));
}

TEST_F(StalledLoadTest, SomeProgressForgetsTheFailuresBefore) {
    const auto silent = stalling("silent", 0);
    player.queueAddEnd({silent, silent, silent, stalling("partial", 5000)});
    runTo(16s);
    ASSERT_TRUE(waitForBytes(5000));
    runTo(30s);
    EXPECT_TRUE(player.isIdle());
    EXPECT_FALSE(host.fallback);
}

TEST_F(StalledLoadTest, ALoadingEntryYieldsToASkipButNotToAnUrgentEntryAndItsLateTagsAreIgnored) {
    const QByteArray tagged = toneMp3({.id3 = Tone::V1, .tags = {.songName = "late"}});
    player.queueAddEnd({stalling("slow", 50'000, tagged)});
    runTo(1s);
    ASSERT_TRUE(waitForBytes(50'000));
    const auto slow = player.currentSound();
    player.queueUrgentAddEnd({entry("message")});
    runTo(2550ms);
    player.next();
    runTo(3500ms);

    service.release();
    ASSERT_TRUE(waitUntil([&] { return slow->hasEnded(); }));
    EXPECT_EQ(slow->tags().songName, "late");
    EXPECT_THAT(heard(),
                ElementsAre("1000 load slow", "1000 play", "2600 fade slow", "3000 load message", "3000 play"));
}

TEST_F(StalledLoadTest, AnEntryWithBytesButNoSoundYetIsGivenUpAtAResume) {
    player.queueAddEnd({stalling("slow", 20), entry("b")});
    runTo(1s);
    ASSERT_TRUE(waitForBytes(20));
    player.pause();
    player.play();
    runTo(2s);
    EXPECT_THAT(heard(), ElementsAre("1000 load slow", "1000 play", "1000 pause", "2000 load b", "2000 play"));
}

} // namespace
} // namespace tessarune::test
