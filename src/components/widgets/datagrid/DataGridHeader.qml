import QtQuick

// The root of a `DataGrid`'s `headerRenderer`: one column's header. It never shows a sort order.
DataGridCell {
    id: header

    readonly property color chromeColor: row.chromeColor ?? Theme.neutralChrome
    property alias label: caption

    implicitWidth: 21
    implicitHeight: 21

    Rectangle {
        anchors.fill: header
        color: Theme.tinted(Theme.raised, header.chromeColor)
        border.width: header.row.selected ? 1 : 0
        border.color: Theme.tinted(Theme.accent, header.chromeColor)
    }

    Label {
        id: caption

        x: 12
        width: header.width - 2 * x
        height: header.height
        text: header.row.headerText ?? ""
        font: Theme.strongFont
        maximumLineCount: 1
    }
}
