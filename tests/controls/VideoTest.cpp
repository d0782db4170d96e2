/*
 * Checks the video player with a real clip, from loading to its end, and its failure and
 * full-screen states. Playback runs in real time, so the tests wait for states instead of reading
 * them at once. A Connections object in the scene records what the display reports in "heard".
 */
#include "support/Paths.h"
#include "support/quick/QmlScene.h"

namespace tessarune::test {
namespace {

constexpr auto PLAYER = R"(VideoPlayerSkin {
    id: player
    property var heard: []
    Connections {
        target: player.display
        // As the welcome screen does, it drops the video as soon as it is done.
        function onCompleted() { player.heard.push("completed"); player.source = "" }
        function onFailed() { player.heard.push("failed") }
    }
})";

class Video : public testing::Test {
protected:
    // A test machine may have no sound server.
    Video() { scene.warnings().allow("PulseAudio"); }

    // Returns before the clip is loaded; callers wait for a state or a position afterwards.
    void load() {
        const QString file = buildPath("demo-media/web/medias/sorvane/videos/welcome_sorvane2.mp4");
        scene.root().setProperty("source", QUrl::fromLocalFile(file));
    }

    // False once the wait runs out, so callers assert on it before going on.
    bool reaches(const QString& state) {
        return waitUntil([&] { return scene.evaluate("skinState") == state; });
    }

    QmlScene scene{PLAYER};
};

TEST_F(Video, PlaysPausesAndSeeksToTheEnd) {
    load();
    ASSERT_TRUE(reaches("ready"));
    EXPECT_EQ(scene.text("duration"), "0:04");

    scene.evaluate("display.pause()");
    ASSERT_TRUE(reaches("paused"));
    // Three quarters of the four seconds is 0:03. The seek is made while paused, so the time shown
    // comes from the seek and not from playing on.
    scene.tap("scrubBar", {0.75, 0.5});
    ASSERT_TRUE(waitUntil([&] { return scene.text("currentTime") == "0:03"; }));
    scene.tap("playPause");
    // The handler clears the source on completion, so the player ends up without a video rather
    // than in a finished state.
    ASSERT_TRUE(reaches("uninitialized"));
    EXPECT_EQ(scene.evaluate("heard.join()"), "completed");
}

TEST_F(Video, CanBeDroppedWhileItPlays) {
    for (int round = 0; round < 3; ++round) {
        // From the second round on, this drops the clip of the round before, which may still be
        // playing.
        scene.evaluate("source = ''; display.play()");
        load();
        // The clip is short, so an event already heard also ends the wait.
        ASSERT_TRUE(waitUntil([&] { return scene.evaluate("display.position > 0 || heard.length > 0").toBool(); }));
    }
    EXPECT_THAT(scene.evaluate("heard.join()").toString().toStdString(), testing::Not(testing::HasSubstr("failed")));
}

TEST_F(Video, TellsOnceThatAVideoCannotBePlayed) {
    // A scene fails its test on an unexpected Qt warning, and this one belongs to the missing
    // file.
    scene.warnings().allow("Unable to set the pipeline");
    scene.evaluate("source = 'file:///no/such/video.mp4'; display.play()");
    ASSERT_TRUE(reaches("playbackError"));
    // A second report would read "failed,failed".
    EXPECT_EQ(scene.evaluate("heard.join()"), "failed");
}

TEST_F(Video, FloatsItsControlsInFullScreen) {
    scene.evaluate("fullScreen = true");
    EXPECT_EQ(scene.item("videoDisplay").size(), QSizeF(1280, 800));
    const QQuickItem& controls = scene.item("controls");
    EXPECT_EQ(controls.width(), 755);
    // The controls float with their lower edge 150 pixels above the bottom of the 800-pixel
    // display.
    EXPECT_EQ(controls.y() + controls.height(), 650);
    EXPECT_FALSE(scene.shows("shadow"));
}

} // namespace
} // namespace tessarune::test
