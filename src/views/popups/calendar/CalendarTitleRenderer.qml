import QtQuick
import Tessarune.Controls

// The first cell of a calendar row.
DataGridCell {
    id: cell

    readonly property bool isTitle: row.type === 0
    // By the row's type: section title, announcement, one of its periods, message group, programme.
    readonly property var style: [{size: 26, color: Theme.accent}, {size: 20, color: "white"},
                                  {size: 12, color: "#A2A2A2"}, {size: 20, color: "#A4A3FF"},
                                  {size: 20, color: "#A4A3FF"}][row.type ?? 0]

    Rectangle {
        anchors.fill: cell
        visible: cell.isTitle
        color: Theme.ground

        Divider {
            objectName: "separator"
            width: cell.width
        }
    }

    Label {
        x: 12
        width: cell.width - 2 * x
        height: cell.height
        text: cell.row.label ?? ""
        font.pixelSize: cell.style.size
        color: cell.style.color
        horizontalAlignment: cell.isTitle ? Text.AlignHCenter : Text.AlignRight
        wrapMode: Text.Wrap
        maximumLineCount: 2 * cell.style.size < cell.height ? 2 : 1
    }
}
