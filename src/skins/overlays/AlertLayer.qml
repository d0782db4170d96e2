import QtQuick
import QtQuick.Templates as T
import Tessarune.Controls

// Shows the latest of the `Alerts` over every window, and lets nothing else be touched until it is answered.
// Declare it once, anywhere in the window.
Item {
    id: alerts

    AlertPresenter {
        id: presenter

        // Each alert gets a box of its own: a finger already down on one must not answer the next.
        onChanged: {
            box.active = false
            box.active = true
        }
    }

    T.Popup {
        id: popup

        parent: alerts.Window.contentItem
        z: Theme.alertLayer
        width: alerts.Window.width
        height: alerts.Window.height
        visible: presenter.shown
        modal: true
        dim: false
        focus: true
        closePolicy: T.Popup.NoAutoClose

        background: Rectangle {
            color: Theme.scrim
        }
        contentItem: Item {
            focus: true
            Keys.onReturnPressed: presenter.answer(presenter.defaultButton)
            Keys.onEnterPressed: presenter.answer(presenter.defaultButton)

            Loader {
                id: box

                // Made for the first alert, not with the window.
                active: presenter.shown
                x: Math.round((popup.width - width) / 2)
                y: Math.round((popup.height - height) / 2)
                sourceComponent: MyAlertSkin {
                    objectName: "alert"
                    height: Math.min(implicitHeight, popup.height - 2 * Theme.gapHuge)
                    title: presenter.title
                    text: presenter.text
                    buttons: presenter.buttons
                    defaultButton: presenter.defaultButton
                    onAnswered: button => presenter.answer(button)
                }
            }
        }
    }
}
