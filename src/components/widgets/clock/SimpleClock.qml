import QtQuick
import Tessarune.Controls

// The time of day, in hours and minutes.
Item {
    id: clock

    implicitWidth: 104
    implicitHeight: Theme.touchSize

    TimeOfDay {
        id: time
    }

    Rectangle {
        anchors.fill: clock
        radius: Theme.radius
        color: Theme.sunken
    }

    component Rule: Rectangle {
        x: Theme.gap
        width: parent.width - 2 * x
        height: 1
        color: Theme.accentDim
    }

    Rule {
        y: Theme.gapTiny
    }

    Rule {
        y: clock.height - Theme.gapTiny - height
    }

    Label {
        objectName: "lbl_time"
        anchors.centerIn: clock
        text: time.text
        color: Theme.accent
        font.family: Theme.digitsFamily
        font.pixelSize: 22
    }
}
