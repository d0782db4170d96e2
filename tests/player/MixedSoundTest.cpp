/*
 * Measures the sound that comes out of the mixer, where the tests on events alone could not tell a
 * wrong level from a right one. Two pitches let overlapping entries be told apart in one
 * recording. Levels are shares of the amplitude the tone was made with, so 1 means unchanged.
 */
#include "player/PlayerRig.h"

namespace tessarune::test {
namespace {

constexpr double LOW = 440;
constexpr double HIGH = 1000;
constexpr double TOLERANCE = 0.012;

/// What the shop hears. The recording's time is the clock's.
struct MixedSoundTest : testing::Test, PlayerRig {
    MixedSoundTest() : PlayerRig(SimulatedSoundCard::Mode::Mixing) {}

    Shared<QueueItem> tone(double frequency, Milliseconds length, const char* type = QueueItem::TYPE_MP3) {
        return entry(QString::number(frequency), toneMp3({.length = length, .frequency = frequency}), type);
    }
    // Looks at the 20 ms around the time, so the recording must already reach 10 ms past it.
    double levelAt(Milliseconds time, double frequency) const {
        return card.recording().between(time - 10ms, time + 10ms).amplitudeOf(frequency) / Tone().amplitude;
    }
    // Moves the clock on by 100 ms, then measures the last 20 ms, well after any change made just
    // before the call.
    double levelNow(double frequency = LOW) {
        clock.advance(100ms);
        return levelAt(clock.elapsed() - 10ms, frequency);
    }
};

TEST_F(MixedSoundTest, EachTypePlaysAtItsOwnVolumeUnderTheMasterAndMusicVolumes) {
    host.master = 0.8;
    player.setVolMp3s(0.5);
    player.setVolMessages(1.5);
    player.setVolPubs(0.25);
    struct Case {
        const char* type;
        double level, withMessagesMuted, withPubsMuted;
    };
    // The music volume weighs on every type, and a second time on music itself: mp3 is .8 × .5 ×
    // .5 = .2, msg .8 × .5 × 1.5 = .6, pub .8 × .5 × .25 = .1, and jingle .8 × .5 = .4.
    for (const Case& test : {Case{"mp3", .2, .2, .2}, {"msg", .6, 0, .6}, {"pub", .1, .1, 0}, {"jingle", .4, .4, .4}}) {
        SCOPED_TRACE(test.type);
        player.queueAddEnd({tone(LOW, 1500ms, test.type)});
        ASSERT_TRUE(clock.advanceUntil([&] { return player.isPlaying(); }));
        clock.advance(100ms);
        EXPECT_NEAR(levelNow(), test.level, TOLERANCE);
        player.muteMessages();
        EXPECT_NEAR(levelNow(), test.withMessagesMuted, TOLERANCE);
        // The order is a toggle: this second call lifts the mute before the next one is tried.
        player.muteMessages();
        player.mutePubs();
        EXPECT_NEAR(levelNow(), test.withPubsMuted, TOLERANCE);
        player.mutePubs();
        ASSERT_TRUE(clock.advanceUntil([&] { return player.isIdle(); }));
    }
}

TEST_F(MixedSoundTest, UnmutingBringsBackTheLevelOfBeforeAndNoBurst) {
    host.master = 0.8;
    player.setVolMp3s(0.5);
    player.queueAddEnd({tone(LOW, 5s)});
    runTo(1200ms);
    for (const auto unmute : {&Boxplay::mute, &Boxplay::muteOff}) {
        player.mute();
        // Recomputing the volume while muted must not let the sound through.
        player.updateCurrentPlayedVolume();
        EXPECT_EQ(levelNow(), 0);
        (player.*unmute)();
        EXPECT_NEAR(levelNow(), 0.2, TOLERANCE);
    }
    EXPECT_LT(card.recording().since(1200ms).peak(), 0.21 * Tone().amplitude);
}

TEST_F(MixedSoundTest, ACutTrackFadesOverTwoSecondsUnderTheNextEntry) {
    player.setVolMp3s(0.9);
    player.queueAddEnd({tone(LOW, 8s)});
    runTo(2250ms);
    player.queueUrgentAddEnd({tone(HIGH, 5s, QueueItem::TYPE_MESSAGE)});
    runTo(5s);

    // The fade starts at 2300 and falls in a straight line for 2 s: at 2800 a quarter of it is
    // over, which leaves .75. The message starts at 3000, under the second half.
    for (const auto& [time, share] : {std::pair{2200ms, 1.0}, {2800ms, .75}, {3300ms, .5}, {3800ms, .25}, {4320ms, 0}})
        EXPECT_NEAR(levelAt(time, LOW), 0.81 * share, TOLERANCE) << time.count();
    EXPECT_NEAR(levelAt(2950ms, HIGH), 0, TOLERANCE);
    EXPECT_NEAR(levelAt(3100ms, HIGH), 0.9, TOLERANCE);
}

TEST_F(MixedSoundTest, ATrackThatPlaysOutKeepsItsLevelUntilItsLastTenthOfASecond) {
    // With the encoder's padding the file is just under 5.1 s long, so the fade is ordered at 4.1 s.
    player.queueAddEnd({tone(LOW, 5050ms), tone(HIGH, 5s)});
    runTo(7s);
    ASSERT_THAT(heard("fade"), testing::ElementsAre("4100 fade 440"));
    EXPECT_NEAR(levelAt(5980ms, LOW), 1, TOLERANCE);
    EXPECT_NEAR(levelAt(5980ms, HIGH), 1, TOLERANCE);
    // The level drops from 1 to 0 within about 100 ms, so it moves by some 0.2 inside the measured
    // window; hence the wider tolerance.
    EXPECT_NEAR(levelAt(6050ms, LOW), 0.5, 0.11);
    EXPECT_NEAR(levelAt(6120ms, LOW), 0, TOLERANCE);
    EXPECT_EQ(card.recording().since(1100ms).longestSilence(), 0ms);
}

} // namespace
} // namespace tessarune::test
