/*
 * Measures what reaches the sound card while channels are started, levelled, faded, sought and
 * stopped. The rig runs on simulated time, so recording a second needs no real second, and the
 * results are read as amplitudes at a frequency, peaks and bends of the curve. The last test plays
 * through SystemSoundCard instead, where playing goes on by itself in another thread, so it has to
 * poll for progress.
 */
#include "platform/audio/CardRig.h"
#include "platform/audio/SystemSoundCard.h"

#include <thread>

namespace tessarune::test {
namespace {

struct ChannelTest : testing::Test, CardRig {};

TEST_F(ChannelTest, ChannelsOverlapEachAtItsLevelUnderTheGlobalLevel) {
    const auto low = card.play(loaded(toneMp3({})), 0ms, 1.5);
    const auto high = card.play(loaded(toneMp3({.frequency = 1000, .rate = 48000})), 0ms, 0.5);
    card.setGlobalLevel(0.5);
    const Recording heard = record(500ms).last(300ms);
    // The tone has amplitude 0.4, so 0.4 × 1.5 × 0.5 = 0.3 here and 0.4 × 0.5 × 0.5 = 0.1 for the
    // other. A channel's level may exceed 1.
    EXPECT_NEAR(heard.amplitudeOf(440), 0.3, 0.005);
    EXPECT_NEAR(heard.amplitudeOf(1000), 0.1, 0.005);

    // Finite as a double but beyond the range of a float; the output must stop at full scale.
    low->setLevel(1e300);
    EXPECT_EQ(record(200ms).peak(), 1);
    low->setLevel(qQNaN());
    high->setLevel(-1);
    // Both NaN and a negative level count as silence. The first 50 ms are left out because the
    // level glides down.
    EXPECT_EQ(record(200ms).last(150ms).peak(), 0);
}

TEST_F(ChannelTest, NoStartStopSeekOrChangeOfLevelClicks) {
    const auto sound = loaded(toneMp3({.length = 5s, .frequency = 437}));
    std::unique_ptr<Channel> channel;
    // The order matters: each step starts from the state the previous one left. Playing on after
    // the stop reads the old channel's position before the assignment destroys that channel.
    const std::function<void()> changes[] = {
        [&] { channel = card.play(sound, 503ms, 1); },
        [&] { channel->setLevel(0); },
        [&] { channel->setLevel(1); },
        [&] { card.setGlobalLevel(0); },
        [&] { card.setGlobalLevel(1); },
        [&] { channel = card.play(sound, 2201ms, 1); },
        [&] { channel->stop(); },
        [&] { channel = card.play(sound, channel->position(), 1); },
        [&] { channel->fadeOut(20ms, 100ms); },
        [&] { channel = card.play(sound, 1000ms, 1); },
        [&] { channel.reset(); },
    };
    for (const auto& change : changes) {
        change();
        // Outlasts the 20 ms and 100 ms given to the fade, so each change is finished before the
        // next.
        clock.advance(130ms);
    }
    // Makes sure there was sound at all, since silence would pass the check for clicks.
    EXPECT_GT(card.recording().peak(), 0.35);
    // The sine itself bends by 0.0016; a cut at an unlucky sample would bend by 0.4.
    EXPECT_LT(card.recording().sharpestBend(), 0.005);
    EXPECT_EQ(card.recording().last(100ms).peak(), 0);
}

TEST(Channel, ASeekLandsOnItsMillisecond) {
    for (const auto& [rate, variable] : {std::pair{44100, false}, {48000, true}, {8000, true}}) {
        CardRig rig;
        const QByteArray mp3 = toneMp3({.length = 3s, .amplitude = 0, .rate = rate, .variableBitRate = variable}) +
                               toneMp3({.length = 1s, .rate = rate, .variableBitRate = variable});
        // Decoding the whole file tells where the tone really begins, encoder delay included. If
        // that were 3050 ms, the seek to 2777 ms would have to be heard after 273 ms.
        const Recording whole = Recording::decode(mp3);
        const auto sound = rig.loaded(mp3);
        auto channel = rig.card.play(sound, 2777ms, 1);
        EXPECT_NEAR(rig.record(1s).firstSound().value().count(), (whole.firstSound().value() - 2777ms).count(), 1)
            << rate;
        EXPECT_EQ(channel->position(), 3777ms);

        // In the middle of the tone, it is whole from the first frame on.
        channel = rig.card.play(sound, 3600ms, 1);
        EXPECT_NEAR(rig.record(100ms).between(10ms, 40ms).amplitudeOf(440), 0.4, 0.03) << rate;
        // A start beyond the end is moved back to the end.
        EXPECT_EQ(rig.card.play(sound, 1h, 1)->position(), sound->length());
    }
}

TEST_F(ChannelTest, StoppedChannelsGiveTheirPlaceBackEvenWithoutADevice) {
    const auto sound = loaded(silentMp3(1s));
    // Each channel is destroyed at once. If its place were not freed, later calls would find none;
    // the second 50 rounds unplug the card, so places must be freed with no device asking for
    // sound.
    for (int round = 0; round < 100; ++round) {
        card.setPlugged(true);
        ASSERT_TRUE(card.play(sound, 0ms, 1));
        card.setPlugged(round < 50);
        clock.advance(10ms);
    }
}

/// Also the test to run under the thread sanitizer: it uses every part of the hand-over against the real thread.
TEST_F(ChannelTest, TheNullOutputPlaysOnWhileTheMainThreadIsBusy) {
    SystemSoundCard system(clock, http, SystemSoundCard::Output::Null);
    const auto sound = loaded(toneMp3({.length = 1s, .rate = 48000}).repeated(20));
    const auto steady = system.play(sound, 0ms, 1);
    std::unique_ptr<Channel> restless;
    for (int round = 0; round < 12; ++round) {
        restless = system.play(sound, round * 1s, 1);
        ASSERT_TRUE(restless);
        restless->setLevel(clock.random());
        restless->fadeOut(10ms, 50ms);
        system.setGlobalLevel(clock.random());
        // Only the playing thread moves the position, so passing the starting point proves that it
        // took the new channel over.
        ASSERT_TRUE(waitUntil([&] { return restless->position() > round * 1s; }));
        clock.advance(1s);
    }

    const Milliseconds goal = steady->position() + 1s;
    // The main thread does nothing but sleep here, for at most 600 × 50 ms = 30 s, so any progress
    // comes from the other thread.
    for (int look = 0; look < 600 && steady->position() < goal; ++look)
        std::this_thread::sleep_for(50ms);
    EXPECT_GE(steady->position(), goal);
}

} // namespace
} // namespace tessarune::test
