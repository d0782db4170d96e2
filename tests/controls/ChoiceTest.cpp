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
    const auto selected = Target("checked", [](auto& item) { return item.property("checked").toBool(); });
    scene.tap(withText("Cancel"));
    scene.tap(withText("Cancel"));
    EXPECT_EQ(scene.evaluate("chosen.join()"), "2");
    Texts::instance().setLocale("fr_FR");
    EXPECT_EQ(scene.text(selected), "Annuler");

    scene.evaluate("page = 1");
    EXPECT_EQ(scene.items(selected).size(), 1);
    EXPECT_EQ(scene.text(selected), "Non") << "a tap must leave the binding in place";
}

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

TEST(DropDown, OpensAtItsEntryInsideTheWindowAndScrollsByTouch) {
    QmlScene scene(FORM, {1024, 600});
    scene.tap("low");
    const QQuickItem& list = scene.item("dropDown");
    const QRectF place = list.mapRectToScene(list.boundingRect());
    EXPECT_TRUE(QRectF(0, 0, 1024, 540).contains(place));
    EXPECT_TRUE(place.contains(scene.item(withText("40").in("dropDown")).mapToScene({})));

    const qreal start = list.property("contentY").toReal();
    scene.drag("dropDown", {0, 120});
    EXPECT_LT(scene.property("dropDown", "contentY").toReal(), start - 50);
    EXPECT_EQ(scene.evaluate("chosen.join()"), "") << "scrolling chooses nothing";

    scene.tap(withText("02").in("dropDown"));
    EXPECT_EQ(scene.evaluate("chosen.join()"), "2");
    EXPECT_EQ(scene.text("low"), "02");
    EXPECT_FALSE(scene.shows("dropDown"));
}

TEST(DropDown, ATouchOutsideClosesItAndPressesNothing) {
    QmlScene scene(FORM);
    scene.tap("low");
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
    scene.evaluate("groups.setProperty(1, 'name', 'Coast')");
    EXPECT_EQ(scene.text("groups"), "Coast");
}

TEST(ComboBox, TellsAnEntryFromOtherTextAndFromNothing) {
    QmlScene scene(FORM);
    for (const auto& [typed, index, shown] :
         {std::tuple{"08", 8, "08"}, {" 08", 8, "08"}, {"8", -2, "8"}, {"61", -2, "61"}, {"", -1, ""}}) {
        scene.fill("combo", typed);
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
    EXPECT_EQ(scene.evaluate("chosen.join()"), "8,-2,-2,-1,45,-2");
}

} // namespace
} // namespace tessarune::test
