/*
 * Checks the test support itself: a touch must fail where a user's finger would, rows out of view
 * must be reached by scrolling, and unreadable texts or Qt warnings must fail a test. The other
 * scene tests lean on these guarantees, since a plain tap there also asserts that its target can
 * be reached.
 */
#include "support/quick/QmlScene.h"

#include <gtest/gtest-spi.h>

namespace tessarune::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Each area breaks one condition. "lid" has the same place as "covered" and is declared later, so
// it lies on top.
TEST(Touchscreen, RefusesWhatAUserCouldNotTouch) {
    QmlScene scene(R"(Item {
        MouseArea { objectName: "hidden"; width: 50; height: 50; visible: false }
        MouseArea { objectName: "disabled"; x: 100; width: 50; height: 50; enabled: false }
        MouseArea { objectName: "covered"; x: 200; width: 50; height: 50 }
        MouseArea { objectName: "lid"; x: 200; width: 50; height: 50 }
        MouseArea { objectName: "outside"; x: -100; width: 50; height: 50 }
    })");
    for (const auto& [name, reason] : {std::pair{"hidden", "is not shown"},
                                       {"disabled", "is disabled"},
                                       {"covered", "is covered by lid"},
                                       {"outside", "is out of sight"}})
        EXPECT_THAT([&] { scene.tap(name); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
}

TEST(Touchscreen, ScrollsToARowAndSeesNoRowKeptForReuse) {
    QmlScene scene(R"(ListView {
        id: list
        property int tapped: -1
        model: 300; reuseItems: true
        delegate: Label {
            text: "Row " + index; width: 300; height: 50
            MouseArea { objectName: "button"; x: 200; width: 50; height: 50; onClicked: list.tapped = index }
        }
    })");
    // The order goes far down, back up and down again, so rows are recycled in both directions.
    // The clicked index proves that the row found by its text is the one really touched.
    for (const int row : {250, 3, 17}) {
        scene.tap(named("button").in(rowWith("Row " + QString::number(row))));
        EXPECT_EQ(scene.evaluate("tapped"), row);
    }
    scene.evaluate("contentY = 0");
    scene.flick(scene.root(), {0, -300});
    // More than 200 pixels must have gone by for a 300-pixel flick.
    EXPECT_GT(scene.evaluate("contentY").toInt(), 200);
    scene.evaluate("model = 2");
    // Items kept for reuse still exist with their old texts, but the scene must report only the
    // two rows that show.
    EXPECT_EQ(scene.text(scene.root()), "Row 0 Row 1");
}

TEST(Touchscreen, FailsOnWarningsRawKeysAndCutTexts) {
    QmlScene scene(R"(Item {
        property alias label: label
        property alias frame: frame
        Item { id: frame; width: 200; height: 40; clip: true; Label { id: label; text: qsTrId("alert_cancel") } }
        Label { y: 50; width: 30; text: "<b>A name</b> may be elided" }
    })");
    // The second label is 30 wide and too narrow for its text, yet it must pass.
    // EXPECT_NONFATAL_FAILURE below wants exactly one failure, so this label may not add its own.
    scene.expectReadableTexts();
    Texts::instance().setLocale("fr_FR");
    EXPECT_EQ(scene.text(scene.root()), "Annuler <b>A name</b> may be elided");

    // First the clipping parent cuts the text, then the label's own width does; both must be
    // noticed.
    scene.evaluate("frame.width = 30");
    EXPECT_NONFATAL_FAILURE(scene.expectReadableTexts(), "\"Annuler\" is cut short");
    scene.evaluate("frame.width = 200; label.width = 30");
    EXPECT_NONFATAL_FAILURE(scene.expectReadableTexts(), "\"Annuler\" is cut short");
    // An unknown id makes qsTrId return the id itself, so the raw key is what appears on screen.
    scene.evaluate("label.text = qsTrId('no_such_' + 'key')");
    EXPECT_NONFATAL_FAILURE(scene.expectReadableTexts(), "the key no_such_key shows");
    // "nothing" is undefined, so the binding raises a ReferenceError, which Qt reports as a
    // warning.
    EXPECT_NONFATAL_FAILURE(scene.evaluate("label.width = Qt.binding(() => nothing)"), "Qt warned");
}

} // namespace
} // namespace tessarune::test
