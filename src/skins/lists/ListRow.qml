import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessarune.Controls

// A row of a list. Its children are laid out from left to right; `highlighted` marks it as selected.
T.ItemDelegate {
    id: row

    default property alias content: cells.data
    property color fillColor: Theme.panel
    property color highlightColor: Qt.tint(fillColor, Theme.accentWash)
    // Under the mouse, or touched last: the time to show the row's buttons.
    readonly property bool over: Pointer.over
    readonly property ScrollList list: ListView.view as ScrollList

    implicitWidth: list ? list.rowWidth : implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(Theme.rowHeight, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: Theme.gap
    rightPadding: Theme.gapSmall
    verticalPadding: Theme.gapTiny
    spacing: 12
    // A field that is being edited then ends its edit before the row acts.
    focusPolicy: Qt.ClickFocus

    background: Rectangle {
        radius: Theme.radius
        color: row.highlighted ? row.highlightColor : row.over && row.enabled ? Theme.hover : row.fillColor

        Pill {
            anchors.verticalCenter: parent.verticalCenter
            width: 3
            height: row.height - 2 * Theme.radius - Theme.gapSmall
            visible: row.highlighted
            fillColor: Theme.accent
        }
    }
    contentItem: RowLayout {
        id: cells

        spacing: row.spacing
    }
}
