import QtQuick
import QtQuick.Templates as T
import Tessarune.Controls

// The blacklist switch of a track. It is ticked while the track is allowed.
T.CheckBox {
    id: box

    property color chromeColor: Theme.neutralChrome

    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize
    opacity: enabled ? 1 : Theme.disabledOpacity

    contentItem: Item {
        Icon {
            objectName: "checkDisplay"
            anchors.centerIn: parent
            name: box.checked ? "btnblacklist25x25off" : "btnblacklist25x25"
            size: 25
            color: Theme.tinted(box.checked ? Theme.textMuted : Theme.danger, box.chromeColor)

            FocusRing {
                visible: box.visualFocus
                radius: width / 2
            }
        }
    }
}
