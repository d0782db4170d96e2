import QtQuick
import Tessarune.Controls
import Tessarune.Views

// The panel of a section that lists the account's items and adds new ones.
Column {
    id: panel

    required property Rows rows
    // The height that it may take. A longer list scrolls.
    required property real room
    property alias listName: list.objectName
    property alias delegate: list.delegate
    property alias addText: adder.text
    readonly property int rowHeight: 40
    readonly property int rowsInRoom: Math.max(2, Math.floor((room - adder.height) / rowHeight))

    signal addClicked

    ScrollList {
        id: list

        width: panel.width
        height: panel.rowHeight * Math.min(panel.rows.count, panel.rowsInRoom)
        spacing: 0
        interactive: panel.rows.count > panel.rowsInRoom
        model: panel.rows
    }

    ButtonBase {
        id: adder

        objectName: "bp_add"
        width: panel.width
        leftPadding: 14
        rightPadding: Theme.gapSmall
        spacing: 14
        alignment: Qt.AlignLeft
        iconName: "ico_add"
        font.pixelSize: 15
        labelColor: Theme.accent
        fillColor: over ? Theme.hover : "transparent"
        onClicked: panel.addClicked()
    }
}
