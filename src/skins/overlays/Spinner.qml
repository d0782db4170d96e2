import QtQuick

// Turns while it is visible.
Item {
    id: spinner

    property color color: Theme.accent
    property int step: 0
    readonly property bool moving: visible && Theme.animated

    implicitWidth: Theme.iconSize
    implicitHeight: Theme.iconSize

    // In steps, which costs a fifth of a smooth turn.
    Timer {
        interval: 90
        repeat: true
        running: spinner.moving
        onTriggered: spinner.step = (spinner.step + 1) % 8
    }

    Repeater {
        model: 8

        Rectangle {
            required property int index

            x: (spinner.width - width) / 2 * (1 + Math.sin(index * Math.PI / 4))
            y: (spinner.height - height) / 2 * (1 - Math.cos(index * Math.PI / 4))
            width: spinner.width / 5
            height: width
            radius: width / 2
            color: spinner.color
            opacity: 1 - (spinner.step - index + 8) % 8 / 9
        }
    }
}
