/*
 * Checks the look and touch behaviour of the skins: tinting, buttons, toggles, text fields and
 * scroll bars. Each test builds a small QML scene, acts on it as a user would, and reads back
 * drawn colours, visible parts or shown texts. The gallery test instead loads a QML file from the
 * source tree and takes one picture of it.
 */
#include "support/Paths.h"
#include "support/quick/QmlScene.h"

#include <QFile>

namespace tessarune::test {
namespace {

TEST(Skins, AreAllDrawnInOnePicture) {
    QFile gallery(sourcePath("tests/controls/SkinsGallery.qml"));
    ASSERT_TRUE(gallery.open(QIODevice::ReadOnly));
    QmlScene scene(gallery.readAll(), {2220, 1700});
    // Opened first, so that what it shows is in the picture too.
    scene.tap("open");
    scene.screenshot("Skins");
}

TEST(Skins, ChromeColourTintsTheDrawingAndSparesTheLabel) {
    // 0xD0C8CC shifts red by +4 and green by -4.
    QmlScene scene(R"(Row {
        ButtonSkin { id: plain; text: "A"; fillColor: "#404040"; chromeColor: "#D0C8CC" }
        ButtonCodeskin { id: key; text: "B"; chromeColor: "#CC0000" }
        CheckboxGridCellSkin { id: hour; text: "7"; chromeColor: "#D0C8CC" }
        VScrollBarSkin { id: scroll; height: 200; size: 0.5; chromeColor: "#D0C8CC" }
        PlayerScrubBarSkin { id: position; to: 10; value: 5; chromeColor: "#D0C8CC" }
        VScrubBar { id: share; to: 100; value: 50; chromeColor: "#D0C8CC" }
        DGCalendarSkin {
            width: 400; height: 200; chromeColor: "#D0C8CC"
            columns: [DataGridColumn { headerText: "Titles" }, DataGridColumn { headerText: "Week" }]
        }
    })");
    // Each channel moves by its distance from CC and stops at 0 or FF, while alpha is kept. So
    // #404040 becomes #443C40, translucent white #14FFFFFF becomes #14FFFBFF because red cannot
    // pass FF, and the thumb's #FFB400 becomes #FFB000. For the key, CC0000 leaves red alone and
    // takes CC from green and blue: F4F2F3 gives F42627. The label of "plain" stays at F4F2F3,
    // which with the tint would read F8EEF3, as the handle of "share" does.
    const std::pair<const char*, const char*> cases[] = {
        {"plain.background.color", "#443c40"},
        {"plain.contentItem.children[1].color", "#f4f2f3"},
        {"key.contentItem.children[1].color", "#f42627"},
        {"hour.background.color", "#473d41"},
        {"hour.background.children[0].color", "#b0adae"},
        {"scroll.background.color", "#14fffbff"},
        {"scroll.contentItem.color", "#90858a"},
        {"position.background.children[0].item.color", "#26fffbff"},
        {"position.handle.item.color", "#ffb000"},
        {"share.background.children[0].color", "#26fffbff"},
        {"share.handle.color", "#f8eef3"},
    };
    // Adding an empty string in QML turns the colour into text, which has eight digits only when
    // the colour is translucent.
    for (const auto& [drawn, colour] : cases)
        EXPECT_EQ(scene.evaluate(QString("'' + ") + drawn).toString(), colour) << drawn;
    // The week's header: its days take the tint, its text does not.
    EXPECT_EQ(scene.property(withText("Mo"), "color").value<QColor>().name(), "#b4a9ae");
    EXPECT_EQ(scene.property(withText("Week"), "color").value<QColor>().name(), "#f4f2f3");
}

TEST(Buttons, CountEveryOneOfQuickTapsAndKeepNoHoverAfterThem) {
    QmlScene scene(R"(Row {
        property int taps
        ButtonCodeskin { objectName: "key"; text: "1"; onClicked: parent.taps++ }
        TButtonSkin { objectName: "toggle"; text: "Genres" }
    })");
    // Taps in quick succession could pair up as double clicks; each must still count as a click.
    for (int tap = 0; tap < 4; ++tap)
        scene.tap("key");
    EXPECT_EQ(scene.evaluate("taps"), 4);

    // The line shows while the toggle is on or hovered. After the second tap it is off, so a line
    // still there would mean that the touch had left a hover behind.
    scene.tap("toggle");
    EXPECT_TRUE(scene.shows("line"));
    scene.tap("toggle");
    scene.window().grabWindow(); // Qt looks for what is hovered as it draws.
    EXPECT_FALSE(scene.shows("line"));
    scene.hover("toggle");
    EXPECT_TRUE(scene.shows("line"));
}

TEST(Buttons, TogglesAnswerATouch) {
    QmlScene scene(R"(Column {
        CheckBoxSkin { objectName: "box"; text: "Hits" }
        CheckBoxSkin { objectName: "owned"; checkable: false; checked: true }
        CheckBoxBlacklistSkin { objectName: "allowed"; text: "No label" }
        RadioButtonSkin { objectName: "left"; checked: true }
        RadioButtonSkin { objectName: "right" }
    })");
    EXPECT_EQ(scene.property("checkDisplay", "name"), "btnblacklist25x25");
    for (const char* toggle : {"box", "owned", "allowed", "right"})
        scene.tap(toggle);
    // "owned" is not checkable, so a tap leaves it ticked. "right" takes the dot from "left",
    // since sibling radio buttons exclude each other.
    for (const char* ticked : {"box", "owned", "right"})
        EXPECT_TRUE(scene.shows(named("dot").in(ticked))) << ticked;
    EXPECT_FALSE(scene.shows(named("dot").in("left")));
    EXPECT_EQ(scene.property("checkDisplay", "name"), "btnblacklist25x25off");
    // This skin draws its picture alone, although a text was set.
    EXPECT_EQ(scene.text("allowed"), "");
}

TEST(Fields, SearchEmptiesAndPasswordReveals) {
    QmlScene scene(R"(Column {
        property string filter
        SearchField { objectName: "search"; placeholderText: "Find"; onTextEdited: parent.filter = text }
        PasswordField { objectName: "password" }
        TextAreaSkin { objectName: "notes" }
    })");
    scene.fill("search", "Été");
    EXPECT_EQ(scene.evaluate("filter"), "Été");
    // The clear button has to raise textEdited as typing does, or the filter would keep the old
    // search.
    scene.tap("clear");
    EXPECT_EQ(scene.evaluate("filter"), "");
    // An empty field reads as its placeholder.
    EXPECT_EQ(scene.text("search"), "Find");

    scene.fill("password", "abc");
    EXPECT_EQ(scene.text("password"), "•••");
    scene.tap("reveal");
    EXPECT_EQ(scene.text("password"), "abc");

    scene.fill("notes", "one\n<b>two");
    // The unclosed tag comes back unchanged, so the area treats its content as plain text.
    EXPECT_EQ(scene.property("notes", "text"), "one\n<b>two");
}

TEST(ScrollBars, ShowDimmedAndStillWhileThereIsNothingToScroll) {
    QmlScene scene(R"(Item {
        property alias list: list
        ScrollList {
            id: list; objectName: "list"; width: 300; height: 300; model: 2
            delegate: ListRow { Label { text: "Row " + index } }
        }
        HScrollBarSkin { objectName: "idle"; x: 400; width: 200; size: 1 }
        ScrollGrid { objectName: "grid"; y: 320; width: 300; height: 100; model: 1; delegate: Item {} }
        ScrollPane { objectName: "pane"; x: 400; y: 320; width: 200; height: 100; Item { implicitHeight: 10 } }
        TextAreaSkin { objectName: "notes"; x: 700; width: 200; height: 100 }
    })");
    // "idle" is itself a bar, while the other views contain one named "scrollBar". The reference
    // return type is spelled out because a deduced one would try to copy the item, which
    // QQuickItem forbids.
    const auto barOf = [&](const char* view) -> QQuickItem& {
        return std::string_view(view) == "idle" ? scene.item("idle") : scene.item(named("scrollBar").in(view));
    };
    for (const char* view : {"idle", "list", "grid", "pane", "notes"}) {
        SCOPED_TRACE(view);
        QQuickItem& bar = barOf(view);
        EXPECT_TRUE(bar.isVisible());
        EXPECT_EQ(bar.opacity(), 0.5);
        EXPECT_FALSE(bar.property("contentItem").value<QQuickItem*>()->isVisible()) << "no thumb";
        // Only the children whose names end in "Button" are arrows; the bar's other children are
        // passed over.
        for (QQuickItem* arrow : bar.childItems()) {
            if (arrow->objectName().endsWith("Button")) {
                EXPECT_FALSE(arrow->isEnabled());
            }
        }
    }
    // The row gives up the bar's width even when there is nothing to scroll, so rows do not change
    // width as a list grows.
    EXPECT_EQ(scene.item(rowWith("Row 0")).width(), 300 - barOf("list").width());

    // With 50 rows the same bar wakes up: full opacity, and arrows that scroll down and back to
    // exactly 0.
    scene.evaluate("list.model = 50");
    EXPECT_EQ(barOf("list").opacity(), 1);
    scene.tap(named("incrementButton").in("list"));
    EXPECT_GT(scene.evaluate("list.contentY").toInt(), 0);
    scene.tap(named("decrementButton").in("list"));
    EXPECT_EQ(scene.evaluate("list.contentY").toInt(), 0);
}

TEST(Fields, ATextAreaWithoutItsBorderStyleShowsNoBorderEvenFocused) {
    QmlScene scene(R"(Column {
        TextAreaSkin { objectName: "plain"; borderVisible: false }
        TextAreaSkin { objectName: "framed" }
    })");
    for (const char* area : {"plain", "framed"}) {
        scene.tap(area);
        // The tap has focused the area, which is when a frame would show. The name is wrapped in a
        // string_view because comparing bare char pointers would compare addresses.
        EXPECT_EQ(scene.property(named("frame").in(area), "border.width").toInt(),
                  std::string_view(area) == "framed" ? 1 : 0)
            << area;
    }
}

} // namespace
} // namespace tessarune::test
