#include "platform/audio/Sound.h"
#include "player/PlayerRig.h"
#include "support/demo/DemoService.h"

namespace tessarune::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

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
    runTo(5000ms);
    EXPECT_TRUE(player.isPlaying());
    runTo(5100ms);
    EXPECT_FALSE(player.isPlaying());
    runTo(20000ms);
    EXPECT_FALSE(host.fallback);
    runTo(20100ms);
    EXPECT_TRUE(host.fallback);
    EXPECT_THAT(heard("load"),
                ElementsAre("1000 load silent", "6000 load silent", "11000 load silent", "16000 load silent"));
    EXPECT_THAT(heard("fade"), IsEmpty());
}

TEST_F(StalledLoadTest, SomeProgressForgetsTheFailuresBefore) {
    const auto silent = stalling("silent", 0);
    player.queueAddEnd({silent, silent, silent, stalling("partial", 500)});
    runTo(16s);
    ASSERT_TRUE(waitForBytes(500));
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
