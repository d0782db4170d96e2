import QtQuick
import QtQuick.Templates as T

// The open list of a drop-down: under its parent, or above it where there is more room, or over it when the list
// fits on neither side, as tall as the window allows. It opens on the current entry.
//
// With a `columnLength`, the entries stand in columns of that many, as a table that never scrolls: the hours and the
// minutes of a time are then each one tap away.
T.Popup {
    id: popup

    property var labels: []
    property int currentIndex: -1
    property bool borderVisible: true
    property color borderColor: Theme.outline
    property color contentBackgroundColor: Theme.raised
    property bool dropShadowVisible: true
    property int columnLength: 0

    readonly property int rowHeight: Theme.touchSize + Theme.gapTiny
    readonly property real windowHeight: parent ? parent.Window.height : 0
    readonly property real roomAbove: parent ? parent.mapToItem(null, 0, 0).y - Theme.gap : 0
    readonly property real roomBelow: parent ? windowHeight - roomAbove - parent.height - 2 * Theme.gap : 0
    readonly property real roomOver: windowHeight - 2 * margins
    readonly property bool asTable: columnLength > 0 && labels.length > columnLength
                                    && columnLength * rowHeight + 2 * padding <= roomOver
    readonly property int columnCount: asTable ? Math.ceil(labels.length / columnLength) : 1
    readonly property real columnWidth: Math.max(parent ? parent.width : 0, 96)
    readonly property real cellWidth: Theme.touchSize + 2 * Theme.gapSmall
    readonly property real wantedHeight: (asTable ? columnLength : labels.length) * rowHeight + 2 * padding
    readonly property string side: wantedHeight <= roomBelow ? "below" : wantedHeight <= roomAbove ? "above" : "over"

    signal chosen(int index)

    function placeOnCurrent() {
        if (!asTable && list.height > 0)
            list.positionViewAtIndex(Math.max(0, currentIndex), ListView.Center)
    }

    y: side === "below" ? parent.height + Theme.gapTiny
                        : side === "above" ? -height - Theme.gapTiny
                                           : -(roomAbove + Theme.gap) + margins + (roomOver - height) / 2
    z: Theme.dropDownLayer
    width: asTable ? columnCount * cellWidth + 2 * padding : columnWidth
    height: Math.min(wantedHeight, side === "below" ? roomBelow : side === "above" ? roomAbove : roomOver)
    margins: Theme.gapSmall
    padding: Theme.gapTiny
    // So that the touch that closes the list presses nothing else.
    modal: true
    dim: false
    focus: true
    onOpened: placeOnCurrent()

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

    // The list keeps under the finger the entry that it touched, from the first pixel of the drag, and the fastest
    // flick goes v² / 2a, about 780 pixels: a third of the way through sixty minutes.
    ScrollList {
        id: list

        objectName: "dropDown"
        visible: !popup.asTable
        anchors.fill: parent
        spacing: 0
        synchronousDrag: true
        flickDeceleration: 4000
        maximumFlickVelocity: 2500
        model: popup.asTable ? [] : popup.labels
        // The popup takes its size after it has opened.
        onHeightChanged: popup.placeOnCurrent()
        delegate: Entry {
            width: list.rowWidth
        }
    }

    Item {
        id: table

        objectName: "dropDown"
        visible: popup.asTable
        width: cells.width
        height: cells.height

        Grid {
            id: cells

            flow: Grid.TopToBottom
            rows: popup.columnLength

            Repeater {
                model: popup.asTable ? popup.labels : []

                Entry {
                    width: popup.cellWidth
                }
            }
        }
    }

    component Entry: Item {
        id: row

        required property int index
        required property string modelData
        readonly property bool isCurrent: index === popup.currentIndex

        height: popup.rowHeight

        // Only a tap chooses. A finger that moves further than a tap does, to scroll or to another entry, cancels
        // it, wherever it is lifted, and the touch that stops a moving list only stops it. No hover: a list that
        // opens over its box would light the entry under the finger that opened it.
        TapHandler {
            id: tap

            property bool stopsList: false

            // However slowly it is lifted.
            longPressThreshold: 3600
            onPressedChanged: if (pressed) stopsList = list.moving
            onTapped: if (!stopsList) popup.chosen(row.index)
        }

        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusSmall + 2
            color: row.isCurrent ? Theme.accentWash : tap.pressed && !tap.stopsList ? Theme.control : "transparent"
        }
        Label {
            x: Theme.gapSmall
            width: row.width - 2 * Theme.gapSmall
            height: row.height
            horizontalAlignment: popup.asTable ? Text.AlignHCenter : Text.AlignLeft
            text: row.modelData
            color: row.isCurrent ? Theme.accent : Theme.text
        }
    }
}
