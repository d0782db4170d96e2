import QtQuick
import QtQuick.Templates as T

// The open list of a drop-down: under its parent, or above it where there is more room.
T.Popup {
    id: popup

    property var labels: []
    property int currentIndex: -1
    property bool borderVisible: true
    property color borderColor: Theme.outline
    property color contentBackgroundColor: Theme.raised
    property bool dropShadowVisible: true

    readonly property int rowHeight: Theme.touchSize + Theme.gapTiny
    // The half row at the end shows that there are more.
    readonly property real wantedHeight: Math.min(labels.length, 7.5) * rowHeight + 2 * padding
    readonly property real roomAbove: parent ? parent.mapToItem(null, 0, 0).y - Theme.gap : 0
    readonly property real roomBelow: parent ? parent.Window.height - roomAbove - parent.height - 2 * Theme.gap : 0
    readonly property bool opensUp: roomBelow < wantedHeight && roomAbove > roomBelow

    signal chosen(int index)

    y: opensUp || !parent ? -height - Theme.gapTiny : parent.height + Theme.gapTiny
    z: Theme.dropDownLayer
    width: Math.max(parent ? parent.width : 0, 96)
    height: Math.min(wantedHeight, opensUp ? roomAbove : roomBelow)
    margins: Theme.gapSmall
    padding: Theme.gapTiny
    // So that the touch that closes the list presses nothing else.
    modal: true
    dim: false
    focus: true
    onOpened: list.positionViewAtIndex(Math.max(0, currentIndex), ListView.Center)

    Rectangle {
        anchors.fill: parent
        anchors.margins: -popup.padding
        radius: Theme.radius
        color: popup.contentBackgroundColor
        border.width: popup.borderVisible ? 1 : 0
        border.color: popup.borderColor

        Shadow {
            visible: popup.dropShadowVisible
        }
    }

    ScrollList {
        id: list

        objectName: "dropDown"
        anchors.fill: parent
        spacing: 0
        model: popup.labels
        delegate: T.ItemDelegate {
            id: row

            required property int index
            required property string modelData
            readonly property bool isCurrent: index === popup.currentIndex

            width: list.rowWidth
            height: popup.rowHeight
            leftPadding: Theme.gapSmall
            rightPadding: Theme.gapSmall
            hoverEnabled: true
            onClicked: popup.chosen(index)

            background: Rectangle {
                radius: Theme.radiusSmall + 2
                color: row.isCurrent ? Theme.accentWash : row.down || row.hovered ? Theme.control : "transparent"
            }
            contentItem: Label {
                text: row.modelData
                color: row.isCurrent ? Theme.accent : Theme.text
            }
        }
    }
}
