#include "platform/audio/Sound.h"
#include "player/PlayerRig.h"
#include "support/demo/DemoService.h"
#include "support/demo/Trickle.h"

namespace tessarune::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Request = ScriptedServer::Request;

/// A media server that answers each request with the head of `mp3`, and gives its body only as the test trickles it.
struct TricklingTrack {
    TricklingTrack(SimulatedClock& clock, QByteArray mp3) : trickle(server, clock) {
        server.script = [size = mp3.size()](const Request& request) {
            request.socket->write(ScriptedServer::head(size));
        };
        trickle.body = std::move(mp3);
    }

    ScriptedServer server;
    Trickle trickle;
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
    TricklingTrack track(clock, silentMp3(60s));
    const auto trickling = entryAt("trickling", track.server.address("/track.mp3"));
    player.queueAddEnd({trickling, trickling, trickling, trickling});
    runTo(1s);
    track.trickle.every(
        1s, 1, [&] { return host.fallback; }, 20s);
    EXPECT_TRUE(host.fallback);
    EXPECT_THAT(heard("load"), ElementsAre("1000 load trickling", "5100 load trickling", "9200 load trickling",
                                           "13300 load trickling"));
}

TEST_F(StalledLoadTest, SomeProgressForgetsTheFailuresBefore) {
    const auto silent = stalling("silent", 0);
    // Enough to be heard for a while.
    player.queueAddEnd({silent, silent, silent, stalling("partial", 50'000)});
    runTo(16s);
    ASSERT_TRUE(waitForBytes(50'000));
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

/// The real mixer: like a sound card, it starts a sound that has run dry only once enough has come again.
struct StarvedLoadTest : testing::Test, PlayerRig {
    StarvedLoadTest() : PlayerRig(SimulatedSoundCard::Mode::Mixing) {
        host.reachable = false;
        clock.setPatience(0ms);
    }
};

TEST_F(StarvedLoadTest, ASoundThatHasPlayedAllItHoldsAndStandsStillIsAStalledLoadHoweverMuchTricklesIn) {
    // 1.3 KiB/s passes the least rate of a load, and would be heard a second in ten.
    TricklingTrack track(clock, toneMp3({.length = 60s}));
    const auto trickling = entryAt("trickling", track.server.address("/track.mp3"));
    player.queueAddEnd({trickling, trickling, trickling, trickling});
    runTo(1s);
    track.trickle.every(
        3500ms, 4600, [&] { return host.fallback; }, 60s);
    EXPECT_TRUE(host.fallback);
    EXPECT_THAT(heard("load"), ElementsAre("1000 load trickling", "5100 load trickling", "9200 load trickling",
                                           "13300 load trickling"));
}

TEST_F(StarvedLoadTest, ASoundThatKeepsAheadOfItsPlayingIsLeftAloneThoughItComesInBursts) {
    const QByteArray mp3 = toneMp3({.length = 60s});
    TricklingTrack track(clock, mp3);
    const auto ahead = entryAt("ahead", track.server.address("/track.mp3"));
    player.queueAddEnd({ahead, ahead, ahead, ahead});
    runTo(1s);
    // Twice as fast as it plays, every 3.5 s.
    const qint64 burst = mp3.size() * 7 / 60;
    track.trickle.every(
        3500ms, burst, [] { return false; }, 30s);
    EXPECT_FALSE(host.fallback);
    EXPECT_THAT(heard("load"), ElementsAre("1000 load ahead"));
    ASSERT_EQ(card.playing().size(), 1);
    EXPECT_GT(card.playing().first().position, 25s);
}

} // namespace
} // namespace tessarune::test
