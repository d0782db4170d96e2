/*
 * Checks the clock label under simulated time and the bounds of the numeric stepper.
 */
#include "support/SimulatedClock.h"
#include "support/quick/QmlScene.h"

namespace tessarune::test {
namespace {

TEST(SimpleClock, ReadsTheTimeAtEachTurnOfTheMinute) {
    // Stands before the scene, so the label reads simulated time from its first display.
    SimulatedClock clock(localTime("2026-03-02 23:59:59"));
    QmlScene scene("Item { SimpleClock {} }");
    EXPECT_EQ(scene.text("lbl_time"), "23:59");
    clock.advance(1s);
    EXPECT_EQ(scene.text("lbl_time"), "00:00");

    // The jump changes the time but does not cut short the minute's wait begun at midnight. After
    // 59 more seconds the label still says 00:00; the sixtieth ends the wait and it reads 09:05.
    clock.jumpTo(localTime("2026-03-03 09:04:00"));
    clock.advance(59s);
    EXPECT_EQ(scene.text("lbl_time"), "00:00");
    clock.advance(1s);
    EXPECT_EQ(scene.text("lbl_time"), "09:05");
}

TEST(NumericStepper, StepsWithinItsBoundsAndTellsOnlyTheUsersSteps) {
    QmlScene scene(R"(Item {
        id: scene
        property var steps: []
        NumericStepper { id: hour; objectName: "hour"; to: 23; suffix: " h"; onValueModified: scene.steps.push(value) }
    })");
    scene.evaluate("hour.value = 22");
    scene.tap("hour", {0.9, 0.5});
    scene.tap("hour", {0.9, 0.5});
    scene.tap("hour", {0.1, 0.5});
    // The 22 set from code is not told, and neither is the second tap on the right, because 23 is
    // the upper bound.
    EXPECT_EQ(scene.evaluate("steps.join()"), "23,22");
    EXPECT_EQ(scene.text("hour"), "22 h");
}

} // namespace
} // namespace tessarune::test
