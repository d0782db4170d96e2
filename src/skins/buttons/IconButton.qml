import QtQuick
import Tessarune.Controls

// An icon that can be tapped. A long press shows its `tip` and does not click, so it is safe to ask what it does.
ButtonBase {
    id: button

    property string tip

    iconSize: Theme.iconSize
    radius: height / 2
    fillColor: down ? "#33FFFFFF" : over ? "#1AFFFFFF" : checked ? Theme.accentWash : "transparent"
    labelColor: checked ? Theme.accent : Theme.text
    Accessible.name: tip

    Connections {
        target: button.tip === "" ? null : button

        // A button whose long press is listened to does not click after it.
        function onPressAndHold() {}
    }

    Loader {
        active: button.tip !== "" && button.Pointer.over
        sourceComponent: Tip {
            parent: button
            text: button.tip
        }
    }
}
