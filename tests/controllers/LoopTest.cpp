/*
 * Moves a simulated clock and checks what the player's one-second loop makes of it: the second
 * events, standby, requests for the stored play mode, and tracks or messages around a set time.
 * The tests step time with advance, advanceTo or jumpTo, then look at the recorded events, the
 * calls the service received and what was heard. The default clock starts at 10:20:00.
 */
#include "models/AdminParamsItem.h"
#include "models/CCConfig.h"
#include "support/Mp3Files.h"
#include "support/rig/Shop.h"

namespace tessarune::test {
namespace {

using namespace RadioEvents;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(Loop, SeesEachSecondOnceWhenTheClockDriftsAndWhenAListenerThrows) {
    Shop shop;
    shop.start();
    Recorded seconds(shop.core(), TIMER_SECOND);
    // Each round shifts the clock by 60 times 40 ms, or 2.4 s, first back and then forward. The
    // shifts cancel out, so the clock stands at 10:22:00 after both.
    for (const int driftPerSecond : {-40, 40}) {
        for (int beat = 0; beat < 60; ++beat) {
            shop.clock.advance(1s);
            shop.clock.jumpTo(shop.clock.now().addMSecs(driftPerSecond));
        }
    }
    // Subscribed after the recorder and ended again before the last stretch; the seconds around
    // the exception must still be counted once each.
    Subscription faulty = shop.core().listen(TIMER_SECOND, [] { throw std::runtime_error("faulty listener"); });
    EXPECT_THROW(shop.clock.advance(2s), std::runtime_error);
    faulty.end();
    shop.advanceTo("10:23:00");

    ASSERT_EQ(seconds.count(), 180);
    // Payload 0 is 10:20:01 and payload 179 is 10:23:00, so a second that is skipped, repeated or
    // out of order fails.
    for (int index = 0; index < 180; ++index)
        EXPECT_EQ(QTime(10, 20).secsTo(seconds.payloads[index]), index + 1);
}

TEST(Loop, StandbyComesAMinuteAfterTheLastMovementOnThePlayerScreen) {
    Shop shop;
    EventOrder events(shop.core(), IS_INACTIVE_ON, IS_INACTIVE_OFF);
    shop.logIn();
    // Off the player screen, three idle minutes bring neither standby nor a playlist request.
    shop.clock.advance(3min);
    EXPECT_THAT(shop.service.calls("getPlaylist"), IsEmpty());
    shop.showPlayer();
    shop.clock.advance(50s);
    shop.movePointer();
    // By now 109 s have passed on the player screen but only 59 s since the movement, one short of
    // the minute.
    shop.clock.advance(59s);
    EXPECT_THAT(events.take(), IsEmpty());

    shop.clock.advance(3min);
    EXPECT_THAT(events.take(), ElementsAre("isInactiveOn"));
    shop.core().setInactiveDelay(2);
    shop.movePointer();
    shop.clock.advance(4s);
    EXPECT_THAT(events.take(), ElementsAre("isInactiveOFF", "isInactiveOn"));

    // A finger that lands where the last one did wakes it all the same.
    shop.tapWherePointerIs();
    shop.clock.advance(1s);
    EXPECT_THAT(events.take(), ElementsAre("isInactiveOFF"));
}

TEST(Loop, AsksForNothingWhileTheStoredModeIsSwitchedOff) {
    const std::pair<const char*, AdminParamsItem::Right> modes[] = {
        {"BASIC_AMBIANCE", AdminParamsItem::mode_basic_amb_en},
        {"BASIC_SUGGESTION", AdminParamsItem::mode_basic_sug_en},
        {"BASIC_GENRE", AdminParamsItem::radio_genres_en},
        {"BASIC_RUZIZI", AdminParamsItem::mode_basic_ruzizi_en}};
    Shop shop;
    shop.logIn();
    shop.showPlayer();
    for (const auto& [mode, right] : modes) {
        shop.core().account().last_played_type = mode;
        shop.core().adminParams->set(right, false);
        shop.clock.advance(3s);
        // The right comes back before the clock moves again, so the loop only ever sees this mode
        // switched off.
        shop.core().adminParams->set(right, true);
        EXPECT_THAT(shop.service.calls("getPlaylist"), IsEmpty()) << mode;
    }
    // GRID_MODEL differs from the modes above: music is expected within 3 s although its right is
    // off too.
    shop.core().account().last_played_type = "GRID_MODEL";
    shop.core().adminParams->set(AdminParamsItem::mode_grid_en, false);
    shop.nextHeard(3s);
}

TEST(Loop, ALongTrackIsNotCutForTheTimeSignal) {
    Shop shop({.start = "2026-03-02 10:59:00"});
    const Record track{{"type", "mp3"}, {"url", shop.service.serve("long.mp3", silentMp3(5min))}};
    shop.service.answer("getPlaylist", Record{{"code", "OK"}, {"playlist", ValueList{track}}});
    shop.playMusic();
    // The five-minute track began around 10:59, so it is still playing here and the hour has
    // changed in the middle of it.
    shop.advanceTo("11:03");

    EXPECT_THAT(shop.heard, SizeIs(1));
    EXPECT_THAT(shop.logged("No time left for top horaire"), SizeIs(1));
}

TEST(Loop, ThePlaylistsOwnMessagesPlayUntilTheConfigurationArrives) {
    Shop shop({.start = "2026-03-02 11:29:50"});
    // Without this answer, the playlist is left as the source of the message due at 11:30.
    shop.service.refuse("loadAllPlayerConfig");
    shop.playMusic();
    const Shop::Heard message = shop.nextHeard(15s);

    EXPECT_EQ(message.label, "Dégustation à l'accueil");
    EXPECT_EQ(message.type, "msg");
}

} // namespace
} // namespace tessarune::test
