import QtQuick

// A soft shadow under its parent, made of plain rectangles: the software renderer has no shaders.
Item {
    id: shadow

    property real radius: Theme.radius
    property int spread: 12

    anchors.fill: parent
    z: -1

    Repeater {
        model: 6

        Rectangle {
            required property int index
            readonly property real reach: shadow.spread * (index + 1) / 6

            x: -reach
            y: -reach + shadow.spread / 3
            width: shadow.width + 2 * reach
            height: shadow.height + 2 * reach
            radius: shadow.radius + reach
            color: "#12000000"
        }
    }
}
