import QtQuick
import QtQuick.Layouts
import Tessarune.Controls

// A row of a side-menu list: an item's name, with any children on a second line. A tap opens the item's editor.
ListRow {
    id: row

    required property int index
    required property string name
    property alias details: lines.data

    implicitHeight: 40
    leftPadding: 48
    rightPadding: 12
    verticalPadding: 0
    spacing: Theme.gapTiny
    opacity: enabled ? 1 : Theme.disabledOpacity

    Column {
        id: lines

        Layout.fillWidth: true

        Label {
            objectName: "lbl_name"
            width: lines.width
            text: row.name
            font.pixelSize: 15
        }
    }
}
