import QtQuick
import Tessarune.Controls

// The strip along the left edge of a list by which its rows, all of one height, are dragged to another place. It
// belongs to the list and not to a row, so a drag outlives the recycling of its row while the list scrolls.
MouseArea {
    id: area

    required property ScrollList list
    required property real rowHeight
    // -1 while nothing is dragged.
    readonly property int draggedRow: dragging ? heldRow : -1

    property int heldRow: -1
    property real pressY: 0
    // Not bound to `mouseY`, whose change comes only after `pressed`.
    property real fingerY: 0
    property bool dragging: false
    property string heldText
    readonly property real pitch: rowHeight + list.spacing
    readonly property real scrolled: list.contentY - list.originY
    readonly property int targetRow: Math.min(list.count - 1, Math.floor((scrolled + fingerY) / pitch))
    // From -1 to 1: how far the finger has gone into the top or the bottom edge.
    readonly property real pull: (Math.min(0, fingerY - Theme.touchSize) + Math.max(0, fingerY - height + Theme.touchSize))
                                 / Theme.touchSize

    signal tapped(int row)
    signal dropped(int from, int to)

    function scrollBy(distance: real) {
        list.contentY = list.originY + Math.max(0, Math.min(list.contentHeight - list.height, scrolled + distance))
    }

    parent: list
    width: Theme.touchSize
    height: Math.min(list.height, list.contentHeight)
    preventStealing: true
    cursorShape: dragging ? Qt.ClosedHandCursor : Qt.OpenHandCursor

    onPressed: mouse => {
        list.cancelFlick()
        pressY = fingerY = mouse.y
        heldRow = targetRow
        heldText = (list.itemAtIndex(heldRow) as ListRow)?.text ?? ""
    }
    onPositionChanged: mouse => {
        fingerY = Math.max(0, Math.min(height, mouse.y))
        dragging = dragging || Math.abs(mouse.y - pressY) > drag.threshold
    }
    onReleased: {
        if (dragging)
            dropped(heldRow, targetRow)
        else
            tapped(heldRow)
        dragging = false
    }
    onCanceled: dragging = false

    Timer {
        interval: 16
        repeat: true
        running: area.dragging && area.pull !== 0
        onTriggered: area.scrollBy(Math.round(20 * area.pull))
    }

    Pill {
        objectName: "dropMark"
        readonly property int gapIndex: area.targetRow > area.heldRow ? area.targetRow + 1 : area.targetRow

        y: Math.max(0, Math.min(area.height - height, gapIndex * area.pitch - area.scrolled - height))
        width: area.list.rowWidth
        height: Theme.gapTiny
        visible: area.dragging
        fillColor: Theme.accent
    }

    Rectangle {
        y: Math.max(0, Math.min(area.height - height, area.fingerY - height / 2))
        width: Math.min(area.list.rowWidth, carried.x + Math.ceil(carried.implicitWidth) + Theme.gapLarge)
        height: Theme.rowHeight
        visible: area.dragging
        radius: Theme.radius
        color: Theme.hover
        border.color: Theme.accent

        Shadow {}
        Icon {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            name: "drag_handle"
            size: 20
            color: Theme.accent
        }
        Label {
            id: carried
            x: Theme.rowHeight
            width: parent.width - x
            height: parent.height
            text: area.heldText
            font: Theme.strongFont
        }
    }
}
