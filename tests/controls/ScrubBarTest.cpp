/*
 * Checks the horizontal scrub bars, alone and inside a scrolling list. A drag moves the value and
 * its tip at once, while changeEnded comes once on release. In a list, the direction of the drag
 * decides whether the bar or the list takes it.
 */
#include "support/quick/QmlScene.h"

namespace tessarune::test {
namespace {

TEST(ScrubBar, ShowsItsAreasAndItsTipAndEndsAChangeOnce) {
    QmlScene scene(R"(Item {
        property var ends: []
        PlayerScrubBarSkin {
            objectName: "bar"; x: 100; y: 100; width: 416; to: 200; value: 50; loadedRangeEnd: 150
            onChangeEnded: parent.ends.push(value)
        }
    })");
    // The value has 400 of the 416 pixels to travel, with 8 left at each end: 8 + 50/200 * 400 =
    // 108, and 8 + 150/200 * 400 = 308.
    EXPECT_EQ(scene.item("playedArea").width(), 108);
    EXPECT_EQ(scene.item("loadedRangeArea").width(), 308);

    scene.press("thumb");
    scene.moveBy({150, 0});
    // 150 pixels are 75 of the 200 seconds, so the value goes from 50 to 125, or 2:05.
    EXPECT_EQ(scene.text("dataTip"), "2:05");
    const QQuickItem& tip = scene.item("dataTip");
    // The tip is centred on the thumb: 100 + 8 + 125/200 * 400 = 358.
    EXPECT_NEAR(tip.mapToScene({tip.width() / 2, 0}).x(), 358, 1);
    EXPECT_EQ(tip.mapToScene({}).y(), 100 - 34);
    EXPECT_EQ(scene.evaluate("ends.join()"), "");
    scene.release();
    EXPECT_FALSE(scene.shows("dataTip"));

    scene.tap("bar", {1, 0.5});
    EXPECT_EQ(scene.evaluate("ends.join()"), "125,200");
}

TEST(ScrubBar, InAListShowsItsThumbOnceTouchedAndLetsTheListScroll) {
    QmlScene scene(R"(ScrollList {
        id: list
        property int ends
        model: 50
        delegate: ListRow {
            VolumeScrubBarSkin { objectName: "bar" + index; value: 0.2; thumbOnlyWhenOver: true; onChangeEnded: list.ends++ }
        }
    })");
    EXPECT_FALSE(scene.shows("thumb"));
    scene.drag("bar1", {60, 0});
    EXPECT_TRUE(scene.shows(named("thumb").in("bar1")));
    EXPECT_EQ(scene.evaluate("ends"), 1);

    // A vertical drag that starts on a bar belongs to the list: the value stays at 0.2 and no
    // change ends.
    scene.drag("bar6", {0, -150});
    EXPECT_GT(scene.evaluate("contentY").toInt(), 50);
    EXPECT_EQ(scene.property("bar6", "value"), 0.2);
    EXPECT_EQ(scene.evaluate("ends"), 1);
    EXPECT_FALSE(scene.shows(named("thumb").in("bar1")));
}

} // namespace
} // namespace tessarune::test
