/*
 * Checks what floats above a screen: alerts, the busy cursor and tips. One scene stacks the alert
 * and busy layers with a full-width button, a modal popup and small controls that carry tips. The
 * tests drive Alerts and BusyCursor from C++ and touch the scene, and the shared "taps" counter
 * tells whether a touch got through to the controls below.
 */
#include "platform/alerts/Alerts.h"
#include "platform/alerts/BusyCursor.h"
#include "support/quick/QmlScene.h"

namespace tessarune::test {
namespace {

class Overlays : public testing::Test {
protected:
    Alerts alerts;
    BusyCursor busy;
    // The button fills the top 100 pixels, so a tap at (10, 10) counts unless something above it
    // takes the touch. The last item is disabled and has no click handler; it is there for its tip
    // alone.
    QmlScene scene{R"(import QtQuick.Templates as T
    Item {
        id: scene
        property int taps
        property alias editor: editor
        AlertLayer {}
        BusyLayer {}
        ButtonSkin { objectName: "button"; width: scene.width; height: 100; onClicked: scene.taps++ }
        T.Popup { id: editor; modal: true; width: scene.width; height: scene.height; closePolicy: T.Popup.NoAutoClose }
        IconButton { objectName: "delete"; x: 300; y: 300; iconName: "trash21x21"; tip: "Delete"; onClicked: scene.taps++ }
        InfoTip { objectName: "info"; x: 400; y: 300; explanation: "Radios of the hour" }
        Item { x: 500; y: 300; width: 44; height: 44; enabled: false; Tip { text: "From 8h to 12h" } }
    })",
                   {1024, 600}};
};

TEST_F(Overlays, AlertsAreAnsweredLatestFirstAndBlockTheScreen) {
    QList<Alert::Button> answers;
    const auto note = [&](Alert::Button button) { answers.append(button); };
    // The fourth member is the button that the Return key gives: No here, Yes for the next alert.
    alerts.ask({"Save?", "", {Alert::Yes, Alert::No, Alert::Cancel}, Alert::No}, &alerts, note);
    alerts.ask({"Delete?", "", {Alert::Yes, Alert::No}, Alert::Yes}, &alerts, note);
    alerts.show("<b>No</b> connection", "Erreur");
    scene.tapAt({10, 10});
    EXPECT_EQ(scene.evaluate("taps"), 0);
    // The popup opens after the alerts and covers the scene, yet the alert buttons must still be
    // reachable above it.
    scene.evaluate("editor.open()");

    // The markup appears as typed, so a message is shown as plain text.
    EXPECT_EQ(scene.text("alert"), "Erreur <b>No</b> connection OK");
    scene.tap("alert_ok");
    scene.tap("alert_yes");
    scene.screenshotInAllLanguages("MyAlertSkin");
    Texts::instance().setLocale("es_ES");
    EXPECT_EQ(scene.text("alert"), "Save? Sí No Cancelar");
    scene.evaluate("editor.close()");
    scene.pressKey(Qt::Key_Return);
    // "Delete?" was on top and got Yes by touch; "Save?" came next and got No from Return.
    EXPECT_THAT(answers, testing::ElementsAre(Alert::Yes, Alert::No));

    scene.tap("button");
    EXPECT_EQ(scene.evaluate("taps"), 1);
}

TEST_F(Overlays, AFingerAlreadyDownDoesNotAnswerTheNextAlert) {
    alerts.confirm("Rename?", "", &alerts, [] {});
    // The finger goes down on the first alert and comes up after the second has taken its place.
    // Neither may be answered, so both are still waiting.
    scene.press("alert_yes");
    alerts.confirm("Delete?", "", &alerts, [] {});
    scene.release();
    EXPECT_EQ(alerts.waiting().size(), 2);
}

TEST_F(Overlays, AnAlertOfAnyLengthKeepsItsButtonInReach) {
    // A hundred lines test the height, and 400 characters without a space test the wrapping. The
    // tap throws if the button is out of sight.
    alerts.show(QString("SELECT * FROM a_table\n").repeated(100) + QString(400, 'x'), "Erreur");
    scene.tap("alert_ok");
    EXPECT_FALSE(scene.shows("alert"));
}

TEST_F(Overlays, TheBusyCursorBlocksNothingAndRestsWhenUnseen) {
    const Target turning("a turning spinner", [](auto& item) { return item.property("step").isValid(); });
    busy.show();
    // The reference is read again after busy.remove(), so the spinner has to be hidden rather than
    // destroyed.
    const QQuickItem& spinner = scene.item(turning);
    scene.tapAt(spinner.mapToScene({12, 12}).toPoint());
    EXPECT_EQ(scene.evaluate("taps"), 1);

    scene.evaluate("Theme.animated = true");
    EXPECT_TRUE(waitUntil([&] { return spinner.property("step").toInt() > 0; }));
    busy.remove();
    EXPECT_FALSE(scene.shows("busyCursor"));
    EXPECT_EQ(spinner.property("moving"), false);
}

TEST_F(Overlays, TipsShowByTouch) {
    scene.tap("delete");
    EXPECT_FALSE(scene.shows("tip"));
    scene.longPress("delete");
    EXPECT_EQ(scene.text("tip"), "Delete");
    EXPECT_EQ(scene.evaluate("taps"), 1) << "asking what a button does must not press it";

    scene.tap("info");
    EXPECT_EQ(scene.text("tip"), "Radios of the hour");
    scene.tap("button");
    EXPECT_FALSE(scene.shows("tip"));
    EXPECT_EQ(scene.evaluate("taps"), 2);

    // A tap by name refuses a disabled item, so the press goes to the root at a fraction of its
    // size: (520, 320) lies inside the 44-pixel square at (500, 300).
    scene.press(scene.root(), {520 / 1024., 320 / 600.});
    EXPECT_TRUE(waitUntil([&] { return scene.shows(withText("From 8h to 12h")); })) << "on a disabled item too";
    scene.release();
}

} // namespace
} // namespace tessarune::test
