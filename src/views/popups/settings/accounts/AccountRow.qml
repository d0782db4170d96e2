import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// A saved account in the copy tool's list: a tap takes it into or out of the selection.
ListRow {
    id: row

    required property int index
    required property string label
    required property var value
    required property bool selected

    objectName: "account" + index
    fillColor: Theme.raised
    highlighted: selected
    onClicked: (ListView.view.model as SelectionList).toggle(index)

    Rectangle {
        implicitWidth: 24
        implicitHeight: 24
        radius: 12
        color: row.selected ? Theme.accent : Theme.sunken
        border.width: row.selected ? 0 : 2
        border.color: Theme.textFaint

        Icon {
            anchors.centerIn: parent
            visible: row.selected
            name: "check"
            size: Theme.iconSizeSmall
            color: Theme.textOnAccent
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0

        Label {
            Layout.fillWidth: true
            font: Theme.strongFont
            text: row.label
        }
        Label {
            Layout.fillWidth: true
            font: Theme.captionFont
            color: Theme.textMuted
            text: row.value.login
        }
    }
    Pill {
        visible: row.value.group !== ""
        implicitWidth: group.implicitWidth + 2 * Theme.gapSmall
        implicitHeight: 24
        fillColor: Theme.control

        Label {
            id: group
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 160)
            font: Theme.captionFont
            color: Theme.textMuted
            text: row.value.group
        }
    }
}
