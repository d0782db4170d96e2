/*
 * Lets simulated time run until the standby window covers the home screen, then checks what it
 * displays, what ends it and when it redraws. The screen tests share the fixture's start time and
 * its wait, and move time only through the shop's clock. The slideshow is tested apart from the
 * screen, with its own clock and a temporary folder.
 */
#include "controllers/StandbyLook.h"
#include "support/Files.h"
#include "support/screen/ScreenTest.h"
#include "views/standby/Slideshow.h"

#include <QTemporaryDir>

namespace tessarune::test {
namespace {

struct StandbyScreen : ScreenTest {
    // Starts five minutes before midnight, so that standby begins on 2 March and a test can carry
    // it over into 3 March.
    StandbyScreen() : ScreenTest({.start = "2026-03-02 23:55:00"}) { shop.service.musicOnly(); }

    // Returns void because a failed ASSERT leaves the function with a plain return.
    void waitForStandby() {
        shop.clock.advance(62s);
        ASSERT_TRUE(screen().shows("PopInactive"));
    }
};

TEST_F(StandbyScreen, FollowsTheClockAndTheTrackUntilATouch) {
    openHome();
    // Opens the editor first, so that there is a window which standby has to hide and the ending
    // touch has to leave alone.
    core().volumesEdit(nullptr);
    waitForStandby();
    EXPECT_FALSE(screen().shows("ViewPlayer"));
    EXPECT_FALSE(screen().shows("PopVolumesEdit"));
    EXPECT_EQ(screen().text("grp_date"), "02/03/2026");

    shop.advanceTo("00:00:01");
    const Shop::Heard track = shop.nextHeard();
    shop.clock.advance(500ms);
    EXPECT_EQ(screen().text("grp_date"), "03/03/2026");
    EXPECT_EQ(screen().text("lbl_time"), shop.clock.now().toString("HH:mm"));
    EXPECT_EQ(screen().texts("grp_titre"), QStringList({track.label, track.artist}));
    for (const char* picture : {"bmp_bg", "bmp_cover", "logo"})
        EXPECT_TRUE(screen().property(picture, "ready").toBool()) << picture;
    portray("PopInactive");

    // The markup has to appear letter by letter, and the 500 further letters make the title too
    // wide for its place, so it must be cut off without pushing the clock aside.
    const QString hostile = "<b>iPhone</b>" + QString(500, 'w');
    core().dispatch(RadioEvents::PLAYER_ID3, {track.source, {.songName = hostile, .artist = hostile}});
    EXPECT_EQ(screen().text("lbl_titre"), hostile);
    EXPECT_TRUE(screen().property("lbl_titre", "truncated").toBool());
    const QRectF clock = screen().item("lbl_time").mapRectToScene(screen().item("lbl_time").boundingRect());
    const QRectF title = screen().item("lbl_titre").mapRectToScene(screen().item("lbl_titre").boundingRect());
    // Clock and title must lie side by side, in this order, within the 1280 pixels of the width.
    EXPECT_GE(clock.left(), 0);
    EXPECT_LE(clock.right(), title.left());
    EXPECT_LE(title.right(), 1280);

    // On the editor's home control, which the touch must not reach.
    screen().tapAt({50, 36});
    shop.clock.advance(1s);
    EXPECT_FALSE(screen().shows("PopInactive"));
    EXPECT_TRUE(screen().shows("PopVolumesEdit"));
}

TEST_F(StandbyScreen, EndsAtATouchOnTheSpotOfTheLastOne) {
    openHome();
    // Both taps hit the same point, so the second one brings no change of position. Standby has to
    // end at the press itself.
    const QPoint menuBelowItsEntries{128, 600};
    screen().tapAt(menuBelowItsEntries);
    waitForStandby();
    screen().tapAt(menuBelowItsEntries);
    shop.clock.advance(1s);
    EXPECT_FALSE(screen().shows("PopInactive"));
}

TEST_F(StandbyScreen, EndsWhenThePlayerIsStartedAgainAndTheWindowComesBack) {
    openHome();
    waitForStandby();
    QQuickWindow& window = application().window();
    // Adds the minimized flag to the present states, so that the check after the return looks at
    // this flag alone.
    window.setWindowStates(window.windowStates() | Qt::WindowMinimized);
    // The platform of the tests has no windows to stack, and says so.
    warnings.allow("does not support raise()");

    application().comeToFront();
    shop.clock.advance(1s);
    EXPECT_FALSE(screen().shows("PopInactive"));
    EXPECT_TRUE(screen().shows("ViewPlayer"));
    EXPECT_FALSE(window.windowStates().testFlag(Qt::WindowMinimized));
    EXPECT_TRUE(window.isVisible());
}

TEST_F(StandbyScreen, WearsTheStoredLook) {
    // Written before the home screen opens, so the look is already stored when the standby window
    // is made.
    StandbyLook{.position = 0.25,
                .overlayColor = 0x102040,
                .textColor = 0xFFB400,
                .overlayOpacity = 1,
                .showsDate = false,
                .showsTitle = false}
        .write(shop.device().stores);
    openHome();
    waitForStandby();
    const QQuickItem& band = screen().item("grp_band");
    // A position of 0.25 puts a quarter of the free height above the band: on a screen 800 high, a
    // band of 200 would start at 150.
    EXPECT_EQ(band.y(), (800 - band.height()) / 4);
    EXPECT_EQ(band.property("color"), QColor(0x102040));
    EXPECT_EQ(screen().property("lbl_time", "color"), QColor(0xFFB400));
    // Without date and title, the time is the one text left.
    EXPECT_EQ(screen().texts("PopInactive").size(), 1);
    screen().screenshot("PopInactive-clock");
}

TEST_F(StandbyScreen, DrawsNoFrameWhileNothingOnItChanges) {
    openHome();
    waitForStandby();
    shop.advanceTo("23:57:01");
    shop.nextHeard();
    shop.clock.advance(1s);
    // The displayed time changes with the minute. Starting below second 55, the 3 seconds advanced
    // further down end at second 57 at the latest, so no new minute can cause a frame.
    ASSERT_LT(shop.clock.now().time().second(), 55);
    screen().settle();

    int frames = 0;
    // Context of the connection: it is destroyed before the counter, and the connection ends with
    // it.
    const QObject counting;
    QObject::connect(&screen().window(), &QQuickWindow::frameSwapped, &counting, [&] { ++frames; });
    // A requested frame proves that the counter works. Without it, the zero expected below could
    // also come from a signal that never arrives.
    screen().window().update();
    ASSERT_TRUE(waitUntil([&] { return frames > 0; }));
    frames = 0;
    shop.clock.advance(3s);
    EXPECT_FALSE(waitUntil([&] { return frames > 0; }, 300ms));
}

TEST(Slideshow, ShowsEachJpegOfTheFolderOncePerRound) {
    SimulatedClock clock;
    const QTemporaryDir folder;
    const auto name = [](const Slideshow& show) { return show.picture().section('/', -1); };
    EXPECT_EQ(Slideshow(clock, folder.path(), "activity.jpg").picture(), "activity.jpg");

    writeFile(folder.filePath("a.jpg"), "picture");
    // Made while the folder holds one picture. It must stay on a.jpg in every round, although more
    // files are added afterwards.
    const Slideshow single(clock, folder.path(), {});
    // The ending counts in either letter case. A png is left out, and so is a file called jpg that
    // has no ending at all.
    for (const char* file : {"b.JPG", "c.jpeg", "d.png", "jpg"})
        writeFile(folder.filePath(file), "picture");
    const Slideshow show(clock, folder.path(), {});
    for (int round = 0; round < 3; ++round) {
        QStringList shown;
        // Three steps make one round of the three pictures. Their order is left open; a repeat or
        // an omission within a round fails.
        for (int picture = 0; picture < 3; ++picture) {
            shown << name(show);
            clock.advance(Slideshow::STAY + Slideshow::FADE);
        }
        EXPECT_THAT(shown, testing::UnorderedElementsAre("a.jpg", "b.JPG", "c.jpeg"));
        EXPECT_EQ(name(single), "a.jpg");
    }
}

} // namespace
} // namespace tessarune::test
