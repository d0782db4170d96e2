/*
 * Drives the button bar, the drop-down lists, the time box and the editable combo box with
 * simulated touches in small QML scenes. Each scene pushes the indexes its controls report into an
 * array named "chosen", so a test can tell a choice from a mere scroll, slide or change made by
 * the owner. Most drop-down tests share FORM; its lists are built so that an index equals the
 * minute it shows.
 */
#include "support/quick/QmlScene.h"

namespace tessarune::test {
namespace {

TEST(ButtonBar, MovesItsSelectionAndKeepsItThroughAChangeOfLanguage) {
    QmlScene scene(R"(Item {
        property int page: 0
        property var chosen: []
        ButtonBarSkin {
            objectName: "bar"
            model: [qsTrId("alert_yes"), qsTrId("alert_no"), qsTrId("alert_cancel")]
            currentIndex: parent.page
            onActivated: index => parent.chosen.push(index)
        }
    })");
    // Finds whichever button is checked by its state, not by its text, so the same target still
    // works after the language changes.
    const auto selected = Target("checked", [](auto& item) { return item.property("checked").toBool(); });
    scene.tap(withText("Cancel"));
    // The second tap is on the button already selected and must not be reported again: "chosen"
    // stays at "2".
    scene.tap(withText("Cancel"));
    EXPECT_EQ(scene.evaluate("chosen.join()"), "2");
    Texts::instance().setLocale("fr_FR");
    EXPECT_EQ(scene.text(selected), "Annuler");

    // The taps moved the selection without writing to "page", so a new value there must still
    // reach the bar through the binding on currentIndex.
    scene.evaluate("page = 1");
    EXPECT_EQ(scene.items(selected).size(), 1);
    EXPECT_EQ(scene.text(selected), "Non") << "a tap must leave the binding in place";
}

// The entry at index m has the value m and the label m in two digits, so index 8 shows "08". The
// "low" box sits 60 above the bottom edge, which leaves no room under it for 60 entries. The modal
// popup around the controls makes the lists open above another popup.
constexpr auto FORM = R"(import QtQuick.Templates as T
Item {
    id: form
    property var chosen: []
    property int saves
    property alias combo: combo
    property alias groups: groups
    readonly property var minutes: Array.from({length: 60}, (_, m) => ({label: String(m).padStart(2, "0"), value: m}))

    T.Popup {
        visible: true; modal: true; width: form.width; height: form.height
        ButtonSkin { objectName: "save"; x: 600; text: "Save"; onClicked: form.saves++ }
        ComboBoxSkin {
            id: combo
            objectName: "combo"; x: 20; y: 20; model: form.minutes; currentIndex: 5
            onActivated: index => form.chosen.push(index)
        }
        DropDownListSkin {
            objectName: "low"; x: 200; y: form.height - 60; model: form.minutes; currentIndex: 40
            onActivated: index => form.chosen.push(index)
        }
        DropDownListSkin {
            objectName: "groups"; x: 400; textRole: "name"; placeholderText: "Group"
            model: ListModel { id: groups; ListElement { name: "North" } }
        }
    }
})";

qreal scrolled(QmlScene& scene) {
    return scene.property("dropDown", "contentY").toReal();
}

TEST(DropDown, OpensAtItsEntryWithTheWindowsRoomAndStaysUnderTheFinger) {
    QmlScene scene(FORM, {1024, 600});
    scene.tap("low");
    const QQuickItem& list = scene.item("dropDown");
    const QRectF place = list.mapRectToScene(list.boundingRect());
    EXPECT_TRUE(QRectF(0, 0, 1024, 600).contains(place));
    EXPECT_GE(place.height(), 500) << "a long list takes the window's height, over its box if need be";
    // The list must open already scrolled to its current entry, 40, not at its top.
    EXPECT_TRUE(place.contains(scene.item(withText("40").in("dropDown")).mapToScene({})));

    // Content moves against the finger: 120 up adds 120 to contentY, and 40 back down leaves start
    // + 80.
    const qreal start = scrolled(scene);
    scene.drag("dropDown", {0, -120});
    EXPECT_NEAR(scrolled(scene), start + 120, 1) << "one to one, from the first pixel";
    scene.drag("dropDown", {0, 40});
    EXPECT_NEAR(scrolled(scene), start + 80, 1);
    EXPECT_EQ(scene.evaluate("chosen.join()"), "") << "scrolling chooses nothing";

    // Wandering off the list, even far, neither closes it nor chooses.
    scene.drag("dropDown", {400, 30});
    EXPECT_TRUE(scene.shows("dropDown"));

    scene.tap(withText("45").in("dropDown"));
    EXPECT_EQ(scene.evaluate("chosen.join()"), "45");
    EXPECT_EQ(scene.text("low"), "45");
    EXPECT_FALSE(scene.shows("dropDown"));
}

TEST(DropDown, AFlickGoesABoundedWayAndATouchStopsIt) {
    QmlScene scene(FORM, {1024, 600});
    scene.tap("low");
    // A drag far longer than needed brings the list back to its top, so the flick is measured from
    // a known place.
    scene.drag("dropDown", {0, 2000});
    const qreal top = scrolled(scene);
    scene.flick("dropDown", {0, -300});
    // The finger travels 300, and the list must coast past twice that way but stop before four
    // times.
    EXPECT_GT(scrolled(scene), top + 600);
    EXPECT_LT(scrolled(scene), top + 1200) << "a quick flick must not run to the end of the list";

    scene.press("dropDown");
    scene.moveBy({0, 300});
    scene.release();
    // The next tap proves something only if the list is still moving; on a list at rest it would
    // choose an entry.
    ASSERT_TRUE(scene.property("dropDown", "moving").toBool());
    scene.tap("dropDown");
    EXPECT_FALSE(scene.property("dropDown", "moving").toBool());
    EXPECT_EQ(scene.evaluate("chosen.join()"), "") << "the touch that stops the list chooses nothing";
    EXPECT_TRUE(scene.shows("dropDown"));
}

TEST(TimeBox, ShowsEveryValueAtOnceAndOnlyATapChooses) {
    QmlScene scene(R"(Item {
        property var chosen: []
        TimeBox {
            objectName: "minute"; y: 280
            model: Array.from({length: 60}, (_, m) => String(m).padStart(2, "0"))
            onActivated: index => parent.chosen.push(index)
        }
    })",
                   {1024, 600});
    scene.tap(named("openButton").in("minute"));
    // All at once: none needs a scroll to be seen.
    for (int minute = 0; minute < 60; ++minute) {
        const QString value = QString::number(minute).rightJustified(2, '0');
        EXPECT_TRUE(scene.inSight(withText(value).in("dropDown"))) << qPrintable(value);
    }
    // The press starts on 12 and ends 70 further right, on another value. Press and release must
    // fall on the same value to choose it.
    scene.drag(withText("12").in("dropDown"), {70, 0});
    EXPECT_EQ(scene.evaluate("chosen.join()"), "") << "a finger that slides to another value chooses neither";
    scene.tap(withText("37").in("dropDown"));
    EXPECT_EQ(scene.evaluate("chosen.join()"), "37");
    EXPECT_EQ(scene.text("minute"), "37");

    scene.tap(named("openButton").in("minute"));
    scene.longPress(withText("41").in("dropDown"));
    EXPECT_EQ(scene.evaluate("chosen.join()"), "37,41") << "a slow tap is a tap";
}

TEST(DropDown, ATouchOutsideClosesItAndPressesNothing) {
    QmlScene scene(FORM);
    scene.tap("low");
    // The point lies on the Save button, which starts at x 600. The first touch only closes the
    // list, so "saves" stays 0 until the button is tapped again.
    scene.tapAt({620, 20});
    EXPECT_FALSE(scene.shows("dropDown"));
    EXPECT_EQ(scene.evaluate("saves"), 0);
    scene.tap("save");
    EXPECT_EQ(scene.evaluate("saves"), 1);
}

TEST(DropDown, FollowsAnItemModel) {
    QmlScene scene(FORM);
    EXPECT_EQ(scene.text("groups"), "Group");
    scene.evaluate("groups.append({name: 'South'})");
    scene.choose("groups", "South");
    // The chosen row is renamed after the choice, and the closed box must show the new name
    // without a new selection.
    scene.evaluate("groups.setProperty(1, 'name', 'Coast')");
    EXPECT_EQ(scene.text("groups"), "Coast");
}

// An index of -2 stands for text that is no entry and -1 for an empty box. Outer spaces are
// dropped, so " 08" is entry 8, but "8" does not match the label "08".
TEST(ComboBox, TellsAnEntryFromOtherTextAndFromNothing) {
    QmlScene scene(FORM);
    for (const auto& [typed, index, shown] :
         {std::tuple{"08", 8, "08"}, {" 08", 8, "08"}, {"8", -2, "8"}, {"61", -2, "61"}, {"", -1, ""}}) {
        scene.fill("combo", typed);
        // Touching another control ends the typing, and the index is read only after that.
        scene.tap("save");
        EXPECT_EQ(scene.evaluate("combo.currentIndex"), index) << typed;
        EXPECT_EQ(scene.text("combo"), shown);
    }
    scene.choose("combo", "45");
    EXPECT_EQ(scene.text("combo"), "45");

    scene.tap("textInput");
    scene.type("7\n");
    EXPECT_EQ(scene.text("combo"), "7") << "typing replaces the value";
    scene.evaluate("combo.currentIndex = 45");
    EXPECT_EQ(scene.text("combo"), "45") << "its owner can set a refused text back";
    // The second 8 is missing because " 08" leaves the index at 8, while "8" and "61" both report
    // -2, as the text differs. Setting currentIndex from outside reports nothing, so the last -2
    // comes from the typed "7".
    EXPECT_EQ(scene.evaluate("chosen.join()"), "8,-2,-2,-1,45,-2");
}

} // namespace
} // namespace tessarune::test
