/*
 * Exercises the data grid in its two uses: an editable list of groups and a long calendar with
 * cells of its own. The first scene writes each finished edit back to its model, so the test reads
 * results from there; the second counts the cells it creates, to show that they are reused. Steps
 * within a test build on each other, since a tap means select or edit depending on the row already
 * selected.
 */
#include "support/quick/QmlScene.h"

namespace tessarune::test {
namespace {

constexpr auto GROUPS = R"(Item {
    id: scene
    property string saved
    ListModel {
        id: groups
        ListElement { label: "North" } ListElement { label: "South" } ListElement { label: "West" }
    }
    DGGroupesSkin {
        id: grid
        width: 300; height: 300
        model: groups
        columns: DataGridColumn { headerText: "Groups"; editable: true }
        onEdited: (row, column, text) => groups.setProperty(row, "label", text)
    }
    ButtonSkin { objectName: "close"; x: 400; onClicked: scene.saved = groups.get(0).label }
})";

constexpr auto CALENDAR = R"(DGCalendarSkin {
    id: grid
    property int cellsMade
    model: Array.from({length: 500}, (_, row) => ({label: "Row " + row}))
    alternatingRowColors: ["red", "blue"]
    Component {
        id: week
        DataGridCell { objectName: row.label + " week " + columnIndex; Component.onCompleted: grid.cellsMade++ }
    }
    columns: [DataGridColumn { width: 200 }, DataGridColumn { itemRenderer: week },
              DataGridColumn { itemRenderer: week }]
})";

TEST(DataGrid, SelectsARowAtOneTapAndEditsItAtTheNext) {
    QmlScene scene(GROUPS);
    EXPECT_EQ(scene.item("headers").height(), 25);
    scene.tap(withText("South"));
    EXPECT_EQ(scene.evaluate("grid.selectedIndex"), 1);
    EXPECT_FALSE(scene.shows("editor"));

    scene.tap(withText("South"));
    scene.type("Coast");
    scene.pressKey(Qt::Key_Return);
    EXPECT_FALSE(scene.shows("editor"));
    // Escape must drop the text: the next tap still finds "Coast". Tapping another row, in
    // contrast, keeps "Alps".
    scene.tap(withText("Coast"));
    scene.type("Dropped");
    scene.pressKey(Qt::Key_Escape);
    scene.tap(withText("Coast"));
    scene.type("Alps");
    scene.tap(withText("North"));
    EXPECT_EQ(scene.evaluate("groups.get(1).label"), "Alps");

    // The tap that ended the previous edit also selected North, so this one opens its editor.
    scene.tap(withText("North"));
    scene.type("Paris");
    scene.tap("close");
    EXPECT_EQ(scene.evaluate("saved"), "Paris") << "the edit must end before the button acts";

    // The selected row itself is removed, and the selection must not slip to the row that takes
    // its place.
    scene.evaluate("groups.remove(0)");
    EXPECT_EQ(scene.evaluate("grid.selectedIndex"), -1);
}

TEST(DataGrid, TheCalendarRecyclesItsCellsAndSelectsNothing) {
    QmlScene scene(CALENDAR, {800, 400});
    EXPECT_EQ(scene.item("headers").height(), 80);
    EXPECT_EQ(scene.items("grp_days").size(), 2);
    // Columns without a width share equally what the 200 of the first leaves.
    EXPECT_NEAR(scene.item("Row 0 week 1").width(), scene.item("Row 0 week 2").width(), 1);

    scene.tap(withText("Row 2"));
    // Colours alternate from row 0, so row 1 is blue and row 2 red; the tap on row 2 must not
    // change its colour.
    EXPECT_EQ(scene.property("row1", "background.color"), QColor("blue"));
    EXPECT_EQ(scene.property("row2", "background.color"), QColor("red"));

    EXPECT_EQ(scene.item("Row 200 week 2").height(), 36);
    // 500 rows with two week cells would make 1000 cells; staying under 100, even after reaching
    // row 200, needs recycling.
    EXPECT_LT(scene.evaluate("cellsMade").toInt(), 100);
}

} // namespace
} // namespace tessarune::test
