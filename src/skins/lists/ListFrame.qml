import QtQuick

// The border of a list skin, over its rows.
Rectangle {
    property bool borderVisible: false
    property color borderColor: Theme.outline

    // Marks where a dragged row would land.
    readonly property Component dropMark: Rectangle {
        width: 3
        height: 3
        color: Theme.accent
    }

    anchors.fill: parent
    visible: borderVisible
    radius: Theme.radius
    color: "transparent"
    border.color: borderColor
}
