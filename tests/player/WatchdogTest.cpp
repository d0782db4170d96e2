/*
 * Checks what the player decides by itself as time passes: when to fade, hand over, ask for music
 * or a gateway check, give up on an entry and turn fallback on or off. These decisions fall on
 * steps of 100 ms, while the next entry is loaded on a whole second. A fade ordered at 2300 is
 * thus followed by a load at 3000.
 */
#include "player/PlayerRig.h"

namespace tessarune::test {
namespace {

using testing::ElementsAre;

struct WatchdogTest : testing::Test, PlayerRig {};

TEST(Watchdog, HandsOverToTheNextEntryAsATrackPlaysOut) {
    // 3984 and 4008 are the multiples of 24 ms on either side of 4 s. The shorter track fades with
    // 384 ms left and completes before "b" loads. The longer one fades with 1908 ms left and
    // completes 2 s later, so "b" starts underneath it.
    const std::pair<Milliseconds, QStringList> cases[] = {
        {3000ms, {"3700 fade a", "4000 complete", "4000 load b"}},
        {3984ms, {"4600 fade a", "4900 complete", "5000 load b"}},
        {4008ms, {"3100 fade a", "4000 load b", "5100 complete"}},
        {6000ms, {"5100 fade a", "6000 load b", "7100 complete"}},
    };
    for (const auto& [length, events] : cases) {
        PlayerRig rig;
        rig.player.queueAddEnd({rig.entry("a", length), rig.entry("b")});
        rig.runTo(8s);
        EXPECT_THAT(rig.heard(), testing::IsSupersetOf(events)) << length.count();
    }
}

TEST_F(WatchdogTest, AnUrgentEntryCutsMusicButWaitsForAnotherUrgentOne) {
    player.queueAddEnd({entry("a"), entry("b")});
    runTo(2250ms);
    player.queueUrgentAddEnd({entry("m1", 6s), entry("m2", 6s)});
    runTo(14s);
    // "a" is cut at the first step after 2250. "m1" ends at 9000 and fades with 1900 ms left, as
    // it would with nothing urgent behind it.
    EXPECT_THAT(heard("fade"), ElementsAre("2300 fade a", "7100 fade m1", "12100 fade m2"));
    EXPECT_THAT(heard("load"), ElementsAre("1000 load a", "3000 load m1", "8000 load m2", "13000 load b"));
}

TEST_F(WatchdogTest, AnImmediateEntryCutsAMessageAndInheritsAPendingSkip) {
    player.queueUrgentAddEnd({entry("message")});
    runTo(2250ms);
    player.next();
    player.queueUrgentImmediateAddTop({entry("i")});
    player.queueAddEnd({entry("a")});
    runTo(9s);
    // The immediate entry causes the first fade and the skip stays pending. It then falls on "i",
    // at 4300, when the 2 s fade of the message are over.
    EXPECT_THAT(heard("fade"), ElementsAre("2300 fade message", "4300 fade i"));
    EXPECT_THAT(heard("load"), ElementsAre("1000 load message", "3000 load i", "5000 load a"));
}

TEST(Watchdog, AsksForMoreMusicWhenTheLastEntryHasEnded) {
    struct Case {
        const char* name;
        std::function<void(PlayerRig&)> duringTheFade;
        QStringList told;
    };
    const Case cases[] = {
        {"an hour's playlist", [](PlayerRig&) {}, {"renew page 3"}},
        {"a minute's playlist", [](PlayerRig& rig) { rig.host.playlist->total_duration = 60; }, {}},
        {"no playlist", [](PlayerRig& rig) { rig.host.playlist.reset(); }, {}},
        {"closed", [](PlayerRig& rig) { rig.host.open = false; }, {}},
        {"fallback", [](PlayerRig& rig) { rig.host.fallback = true; }, {"reload fallback", "renew page 3"}},
        {"paused", [](PlayerRig& rig) { rig.player.pause(); }, {}},
        {"more music", [](PlayerRig& rig) { rig.player.queueAddEnd({rig.entry("b")}); }, {}},
    };
    for (const Case& test : cases) {
        PlayerRig rig;
        rig.host.playlist = {.total_duration = 3600, .page_ruzizi = 3};
        rig.player.queueAddEnd({rig.entry("a", 6s)});
        // "a" ends at 7000 and has been fading since 5100. What a case changes now must count when
        // the track completes at 7100, not what held when the fade began.
        rig.runTo(5500ms);
        EXPECT_FALSE(rig.player.isIdle());
        test.duringTheFade(rig);
        rig.runTo(8s);
        EXPECT_THAT(rig.heard("complete"), ElementsAre("7100 complete")) << test.name;
        EXPECT_EQ(rig.host.told, test.told) << test.name;
    }
}

TEST(Watchdog, AsksForAGatewayCheckNearTheEndOfALongTrackWhileTheServiceIsUnreachable) {
    // The check is asked for at the first step with less than 6 s left: a 12 s track ends at
    // 13000, has exactly 6000 ms left at 7000, and asks at 7100. 7008 and 6984 lie on either side
    // of 7 s, and the shorter track asks for nothing.
    const std::tuple<Milliseconds, bool, QStringList> cases[] = {
        {12s, false, {"7100 check"}}, {7008ms, false, {"2100 check"}}, {6984ms, false, {}}, {12s, true, {}}};
    for (const auto& [length, reachable, checks] : cases) {
        PlayerRig rig;
        rig.host.reachable = reachable;
        rig.player.queueAddEnd({rig.entry("a", length)});
        rig.runTo(15s);
        EXPECT_EQ(rig.heard("check"), checks) << length.count();
    }
}

TEST_F(WatchdogTest, AsksOnceATrackEvenWhenTheCheckFailsAtOnce) {
    host.reachable = false;
    player.queueAddEnd({entry("a", 12s), entry("b", 12s)});
    for (Milliseconds now = 7s; now < 25s; now += 100ms) {
        runTo(now);
        // Ends the check at once while the service stays unreachable, so nothing but the player's
        // own memory of the track prevents another request 100 ms later.
        host.checking = false;
    }
    EXPECT_THAT(heard("check"), ElementsAre("7100 check", "18100 check"));
}

TEST_F(WatchdogTest, FourFailuresInARowStartFallbackAndATrackEndsItOnceTheServiceAnswers) {
    host.reachable = false;
    const auto missing = entryAt("missing", QUrl::fromLocalFile(folder.filePath("missing.mp3")).toString());
    const auto page = entry("page", QByteArray("<html>Not found</html>"));
    // One entry is tried a second. Three failures, then "good" at 4000 resets the count, and the
    // next four run from 5000 to 8000. Without that reset fallback would start at 5000.
    player.queueAddEnd({missing, page, missing, entry("good", 960ms), page, missing, entryAt("none", {}), page});
    player.queueAddEnd({entry("a")});
    runTo(7500ms);
    EXPECT_FALSE(host.fallback);
    runTo(8500ms);
    EXPECT_TRUE(host.fallback);
    EXPECT_FALSE(player.isPlaying());

    // "a" is playing by now, but a track alone does not end fallback: the service must be
    // reachable too, and the next step then suffices.
    runTo(11s);
    EXPECT_TRUE(host.fallback);
    host.reachable = true;
    runTo(11100ms);
    EXPECT_FALSE(host.fallback);
    EXPECT_TRUE(player.isPlaying());
}

TEST_F(WatchdogTest, ToleratesTwoSecondsAtOnePositionAndThenDropsTheEntrySilently) {
    player.queueAddEnd({entry("a"), entry("b")});
    runTo(2s);
    card.setPlugged(false);
    runTo(4s);
    card.setPlugged(true);
    runTo(5200ms);
    card.setPlugged(false);
    // Exactly 2 s at one position are still tolerated, and the stall before, from 2 s to 4 s, is
    // not added to them. One step later the entry is dropped, without a fade or complete event.
    runTo(7200ms);
    EXPECT_TRUE(player.isPlaying());
    runTo(7300ms);
    EXPECT_FALSE(player.isPlaying());

    card.setPlugged(true);
    runTo(8500ms);
    EXPECT_THAT(heard(), ElementsAre("1000 load a", "1000 play", "8000 load b", "8000 play"));
    EXPECT_EQ(card.playing().size(), 1);
}

} // namespace
} // namespace tessarune::test
