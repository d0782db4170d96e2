import QtQuick
import Tessarune.Controls

// The ordinary check box.
MarkedChoice {
    id: box

    property color symbolColor: Theme.accent

    Accessible.role: Accessible.CheckBox

    indicator: Rectangle {
        x: box.markPosition.x
        y: box.markPosition.y
        implicitWidth: 24
        implicitHeight: 24
        radius: 12
        color: Theme.tinted(Theme.sunken, box.chromeColor)
        border.width: box.checked ? 0 : 2
        border.color: Theme.tinted(Theme.textFaint, box.chromeColor)

        Rectangle {
            objectName: "dot"
            anchors.fill: parent
            radius: 12
            visible: box.checked
            color: box.symbolColor

            Icon {
                anchors.centerIn: parent
                name: "check"
                size: Theme.iconSizeSmall
                color: Theme.textOnAccent
            }
        }

        FocusRing {
            visible: box.visualFocus
            radius: width / 2
        }
    }
}
