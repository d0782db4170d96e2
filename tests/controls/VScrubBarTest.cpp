/*
 * Checks the vertical scrub bar and the duration format that its tip shows. Values grow upwards,
 * while y grows downwards, so the filled areas are measured from the bottom. The bar stands in a
 * Flickable taller than its view, which would scroll if it took a drag from the bar.
 */
#include "components/widgets/ScrubRules.h"
#include "support/quick/QmlScene.h"

namespace tessarune::test {
namespace {

// The thumb is 24 high, which leaves it 200 to travel.
constexpr auto BAR = R"(Flickable {
    id: scene
    property var ends: []
    contentHeight: 2000
    VScrubBar {
        id: bar
        objectName: "bar"; x: 100; y: 100; height: 224; to: 100; stepSize: 25
        onChangeEnded: scene.ends.push(value)
    }
})";

TEST(VScrubBar, FormatsDurations) {
    // Seconds are rounded before they are split, so 3599.5 carries over into an hour. Whole days
    // are dropped: 90061 is a day plus 3661 seconds and reads 1:01:01. NaN reads as zero.
    const std::pair<double, const char*> cases[]{
        {0, "0:00"},        {65, "1:05"},        {600, "10:00"},      {3599, "59:59"},
        {3661, "1:01:01"},  {59.5, "1:00"},      {3599.5, "1:00:00"}, {86400, "0:00"},
        {90061, "1:01:01"}, {86399, "23:59:59"}, {qQNaN(), "0:00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ScrubRules::formatTimeValue(seconds), text) << seconds;
}

TEST(VScrubBar, FillsFromTheBottomUpToTheTopOfTheThumb) {
    QmlScene scene(BAR);
    const auto extent = [&](const char* area) { return std::pair(scene.item(area).y(), scene.item(area).height()); };
    EXPECT_EQ(extent("playedArea"), std::pair(200., 24.));
    scene.evaluate("bar.value = 100; bar.loadedRangeEnd = 33.3");
    EXPECT_EQ(extent("playedArea"), std::pair(0., 224.));
    // The top is at (1 - 0.333) * 200 = 133.4, rounded to 133, and the height is the remaining 224
    // - 133 = 91. The step of 25 does not apply to the loaded range.
    EXPECT_EQ(extent("loadedRangeArea"), std::pair(133., 91.));
    // An empty range has no proportion to compute, so both areas fall back to the height of the
    // thumb at the bottom.
    scene.evaluate("bar.to = 0");
    EXPECT_EQ(extent("playedArea"), std::pair(200., 24.));
    EXPECT_EQ(extent("loadedRangeArea"), std::pair(200., 24.));
}

TEST(VScrubBar, KeepsADragFromItsListShowsItsTipAndTellsTheEnd) {
    QmlScene scene(BAR);
    scene.press("thumb");
    scene.moveBy({0, -145});
    // 145 of 200 pixels make 72.5, which snaps to 75 and reads as 75 seconds.
    EXPECT_EQ(scene.text("dataTip"), "1:15");
    scene.evaluate("bar.dataTipText = Qt.binding(() => bar.value + ' %')");
    EXPECT_EQ(scene.text("dataTip"), "75 %");
    EXPECT_EQ(scene.evaluate("ends.join()"), "");
    scene.release();
    EXPECT_FALSE(scene.shows("dataTip"));

    // On the played area, which lets the press through to the track.
    scene.tap("bar", {0.5, 0.72});
    // The tap is at 0.72 * 224 = 161 from the top. With the thumb centred there its top is at 149,
    // which makes about 25.
    EXPECT_EQ(scene.evaluate("ends.join()"), "75,25");
    EXPECT_EQ(scene.evaluate("contentY"), 0);
}

} // namespace
} // namespace tessarune::test
