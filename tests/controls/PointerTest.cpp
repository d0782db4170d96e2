/*
 * Checks the attached Pointer.over property, which reveals controls in the row or button under a
 * finger or mouse. With touch the last row touched keeps it after the finger has left; with a
 * mouse it follows the cursor. The tests watch items whose visibility is bound to it while windows
 * cover them and list rows are reused.
 */
#include "support/quick/QmlScene.h"

#include <QTest>

namespace tessarune::test {
namespace {

// Each row is 50 high and hides a full-size delete area until the pointer is over it. The lid
// starts below the list, and moving it to y 0 lays it over the rows.
constexpr auto ROWS = R"(Item {
    id: scene
    property int deleted: -1
    property alias list: list
    property alias lid: lid
    ListView {
        id: list
        width: 300; height: 300; clip: true; model: 100; reuseItems: true
        delegate: Item {
            id: row
            objectName: "row" + index; width: 300; height: 50
            MouseArea {
                objectName: "delete"; anchors.fill: parent; visible: row.Pointer.over
                onClicked: scene.deleted = index
            }
        }
    }
    MouseArea { id: lid; objectName: "lid"; y: 400; width: 300; height: 300 }
})";

TEST(Pointer, StaysOverTheRowTouchedLastWithoutPressingWhatItReveals) {
    QmlScene scene(ROWS);
    scene.tap("row1");
    // The tap reveals a delete area right under the finger, which must not take that same tap as a
    // click.
    EXPECT_EQ(scene.evaluate("deleted"), -1);
    scene.tap("lid");
    scene.tap(named("delete").in("row1"));
    EXPECT_EQ(scene.evaluate("deleted"), 1);

    scene.tap("row2");
    EXPECT_FALSE(scene.shows(named("delete").in("row1")));
    scene.evaluate("lid.y = 0");
    // The point (100, 10) is on the lid and above the first row, so row2 loses its button if the
    // touch leaks through.
    scene.tapAt({100, 10});
    EXPECT_TRUE(scene.shows(named("delete").in("row2"))) << "a touch on a window must not reach the rows behind it";

    // Row 2 leaves the view and its item may come back for another index. The over state must not
    // travel with it.
    scene.evaluate("list.contentY = 2000");
    scene.evaluate("list.contentY = 3000");
    EXPECT_FALSE(scene.shows("delete")) << "the row now shows another record";
}

TEST(Pointer, LeavesWhatATapOrAClickCoversWithAWindow) {
    constexpr auto COVERED = R"(Item {
        MouseArea {
            id: button
            objectName: "button"; width: 100; height: 50
            onClicked: lid.visible = true
            Item { objectName: "mark"; visible: button.Pointer.over }
        }
        MouseArea { id: lid; visible: false; width: 300; height: 300 }
    })";
    QmlScene touched(COVERED);
    touched.tap("button");
    EXPECT_FALSE(touched.shows("mark")) << "a finger";

    QmlScene clicked(COVERED);
    clicked.hover("button");
    ASSERT_TRUE(clicked.shows("mark"));
    // Position (50, 25) is the middle of the button. The cursor does not move afterwards, so the
    // mark has to go because the lid now lies between them.
    QTest::mouseClick(clicked.root().window(), Qt::LeftButton, {}, {50, 25});
    clicked.settle();
    EXPECT_FALSE(clicked.shows("mark")) << "a mouse";
}

TEST(Pointer, FollowsAMouse) {
    QmlScene scene(ROWS);
    scene.hover("row1");
    EXPECT_TRUE(scene.shows(named("delete").in("row1")));
    scene.hover("lid");
    EXPECT_FALSE(scene.shows("delete"));
}

} // namespace
} // namespace tessarune::test
