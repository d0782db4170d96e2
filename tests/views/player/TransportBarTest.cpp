/*
 * Drives the player's transport bar by taps, presses and drags, then compares what the screen
 * shows with the player's own state and with what the simulated sound card is playing. Time passes
 * through the shop's clock, which lets positions be checked to fractions of a second. Volume
 * changes are followed further, to the save requests the service receives and the messages a
 * remote app gets. The fixture holds the few readings the tests share.
 */
#include "platform/audio/Sound.h"
#include "support/rig/RemoteApp.h"
#include "support/screen/ScreenTest.h"

namespace tessarune::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

struct TransportBar : ScreenTest {
    TransportBar() { shop.service.musicOnly(); }

    double number(const Target& target, const char* property) { return screen().property(target, property).toDouble(); }
    double length() { return std::chrono::duration<double>(shop.player().currentSound()->length()).count(); }
    /// Where the loudspeaker is in the track, in seconds.
    double heardAt() { return std::chrono::duration<double>(shop.card().playing().at(0).position).count(); }
    // A running total for the test, not a count since the last call: 1 after the first release
    // must still be 1 when a later change is not saved.
    int saves() { return static_cast<int>(shop.service.calls("updateCCConfigVols").size()); }
};

TEST_F(TransportBar, ItsButtonsDriveThePlayer) {
    openHome();
    shop.clock.advance(5s);
    EXPECT_TRUE(screen().text("lbl_position").startsWith("0:05/"));
    EXPECT_DOUBLE_EQ(number("scrub", "loadedRangeEnd"), length());

    screen().tap("grp_pause");
    EXPECT_THAT(shop.card().playing(), IsEmpty());
    screen().tap("grp_previous");
    EXPECT_TRUE(screen().text("lbl_position").startsWith("0:00/"));
    screen().tap("grp_play");
    EXPECT_LT(heardAt(), 0.1);

    screen().tap("grp_sound");
    EXPECT_EQ(shop.card().globalLevel(), 0);
    screen().tap("grp_muted");
    EXPECT_GT(shop.card().globalLevel(), 0);

    screen().tap("grp_next");
    shop.nextHeard(4s);
    shop.clock.advance(3s);
    // The pause follows this second skip by just 200 ms, and three seconds later the label must
    // show a dash instead of a time.
    screen().tap("grp_next");
    shop.clock.advance(200ms);
    screen().tap("grp_pause");
    shop.clock.advance(3s);
    EXPECT_EQ(screen().text("lbl_position"), "-");
}

TEST_F(TransportBar, NextLooksDisabledWhileNothingPlaysToSkip) {
    openHome();
    const auto looksEnabled = [this] {
        const QQuickItem& next = screen().item("grp_next");
        // Ties look to behaviour: full opacity has to go with an enabled button, so the returned
        // flag answers for both.
        EXPECT_EQ(next.isEnabled(), next.opacity() == 1);
        return next.isEnabled();
    };
    EXPECT_TRUE(looksEnabled());
    screen().tap("grp_pause");
    EXPECT_FALSE(looksEnabled());
    portray("ViewPlayer-paused");
    screen().tap("grp_play");
    EXPECT_TRUE(looksEnabled());
}

TEST_F(TransportBar, TheMusicWaitsForTheThumbButNotForATapOnTheTrack) {
    openHome();
    Recorded pauses(core(), RadioEvents::PLAYER_PAUSE);
    screen().tap("scrub", {0.5, 0.5});
    EXPECT_NEAR(heardAt(), length() / 2, 0.5);
    EXPECT_EQ(pauses.count(), 0);

    const Target thumb = named("thumb").in("scrub");
    // The tap left the thumb near the middle, so a quarter of the width to the left leads to 1/2 -
    // 1/4 = 1/4 of the track.
    const int quarter = static_cast<int>(number("scrub", "width") / 4);
    screen().press(thumb);
    EXPECT_TRUE(shop.player().isPaused());
    screen().moveBy({-quarter, 0});
    shop.clock.advance(1s);
    screen().release();
    EXPECT_NEAR(heardAt(), length() / 4, length() / 30);
    shop.clock.advance(2s);
    EXPECT_NEAR(number("scrub", "value"), heardAt(), 0.2);

    screen().tap("grp_pause");
    // Two seconds have played since the release near 1/4, so another quarter to the right ends a
    // little past the middle.
    screen().drag(thumb, {quarter, 0});
    EXPECT_TRUE(shop.player().isPaused());
    const double chosen = number("scrub", "value");
    EXPECT_GT(chosen, length() / 2);
    screen().tap("grp_play");
    EXPECT_NEAR(heardAt(), chosen, 0.1);
}

TEST_F(TransportBar, KeepsStillWhileHiddenAndCatchesUpWhenShown) {
    openHome();
    QQuickItem& root = screen().item("rootView");
    const QQuickItem& scrub = screen().item("scrub");
    const QVariant before = scrub.property("value");

    root.setVisible(false);
    shop.clock.advance(10s);
    EXPECT_EQ(scrub.property("value"), before);

    // Pausing before the view returns freezes the position, so the bar has to catch up from being
    // shown and not from further playing.
    shop.player().pause();
    root.setVisible(true);
    EXPECT_NEAR(number("scrub", "value"), before.toDouble() + 10, 0.2);
    EXPECT_TRUE(screen().text("lbl_position").startsWith("0:10/"));
}

TEST_F(TransportBar, TheVolumeIsHeardAtOnceAndSavedAndPublishedOnRelease) {
    shop.service.setAccount({{"CCC_MQTT_EN", true}});
    RemoteApp app(shop);
    openHome();
    // Drops what opening the player may have published, so that the single message expected below
    // belongs to the release.
    app.takePublications();

    screen().press("scrub_volume", {0.6, 0.5});
    screen().moveBy({-60, 0});
    const double moved = shop.player().volMp3s();
    EXPECT_LT(moved, 0.4);
    EXPECT_EQ(screen().text("lbl_vol_musique"), QString::number(qRound(moved * 100)));
    EXPECT_EQ(saves(), 0);
    screen().release();
    EXPECT_EQ(saves(), 1);
    const auto published = app.takePublications();
    ASSERT_THAT(published, SizeIs(1));
    EXPECT_EQ(published[0].message["type"], "volume");
    EXPECT_NEAR(published[0].message["vol_mp3"].toReal(), moved, 1e-9);

    shop.player().setVolMp3s(0.83);
    EXPECT_EQ(screen().text("lbl_vol_musique"), "83");
    EXPECT_DOUBLE_EQ(number("scrub_volume", "value"), 0.83);

    // In this mode the slider still changes the volume, but the release neither saves it nor
    // publishes it.
    core().setSecoursMode(true);
    app.takePublications();
    screen().tap("scrub_volume", {0.2, 0.5});
    EXPECT_LT(shop.player().volMp3s(), 0.3);
    EXPECT_EQ(saves(), 1);
    EXPECT_THAT(app.takePublications(), IsEmpty());
}

TEST_F(TransportBar, TheMixerSetsMessagesAndAdvertisementsApart) {
    openHome();
    screen().tap("grp_volumes2");
    const QQuickItem& box = screen().item(named("box").in("PopVolumes"));
    EXPECT_EQ(QRectF(box.position(), box.size()), QRectF(770, 670, 500, 120));

    screen().press("slide_vol_msgs");
    screen().moveBy({200, 0});
    EXPECT_EQ(shop.player().volMessages(), 1);
    EXPECT_EQ(saves(), 0);
    screen().release();
    screen().tap("slide_vol_pubs", {0.25, 0.5});
    const QString pubs = screen().text("lbl_vol_pubs");
    EXPECT_NEAR(pubs.toInt(), 25, 5);
    portray("PopVolumes");
    screen().tap("grp_close");
    // One save for the released message slider and one for the tap on the other; closing the mixer
    // adds none.
    EXPECT_EQ(saves(), 2);

    relaunch();
    screen().tap("grp_volumes2");
    EXPECT_EQ(screen().text("lbl_vol_msgs"), "100");
    EXPECT_EQ(screen().text("lbl_vol_pubs"), pubs);
}

} // namespace
} // namespace tessarune::test
