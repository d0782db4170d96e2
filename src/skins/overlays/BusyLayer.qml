import QtQuick
import Tessarune.Controls

// Shows the `BusyCursor` at the top of the window, over everything. It takes no input, so the screen stays usable.
// Declare it once, anywhere in the window.
Item {
    id: busy

    readonly property Item windowItem: Window.contentItem

    BusyPresenter {
        id: presenter
    }

    Pill {
        id: badge

        objectName: "busyCursor"
        parent: busy.windowItem
        x: Math.round((busy.Window.width - width) / 2)
        y: Theme.gap
        z: Theme.topLayer
        width: Theme.touchSize
        height: Theme.touchSize
        visible: presenter.shown
        fillColor: Theme.raised
        border.width: 1
        border.color: Theme.outline

        // Most calls are answered before this is over, and so cause no flicker.
        NumberAnimation on opacity {
            from: 0
            to: 1
            duration: 2 * Theme.duration
            easing.type: Easing.InQuart
            running: badge.visible
        }

        Shadow {
            radius: badge.radius
        }

        Spinner {
            anchors.centerIn: badge
        }
    }
}
