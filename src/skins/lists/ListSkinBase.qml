import QtQuick

// What the list skins share: a frame, and room between it and the rows.
ScrollList {
    id: list

    property color fillColor: "transparent"
    property color chromeColor: Theme.neutralChrome
    property alias borderVisible: frame.borderVisible
    property alias borderColor: frame.borderColor
    readonly property alias dropMark: frame.dropMark
    readonly property real inset: borderVisible || fillColor.a > 0 ? Theme.gapTiny : 0

    implicitWidth: 112
    leftMargin: inset
    rightMargin: inset
    topMargin: inset
    bottomMargin: inset
    opacity: enabled ? 1 : Theme.disabledOpacity

    Rectangle {
        parent: list
        anchors.fill: parent
        z: -1
        radius: Theme.radius
        color: Theme.tinted(list.fillColor, list.chromeColor)
    }

    ListFrame {
        id: frame

        parent: list
    }
}
