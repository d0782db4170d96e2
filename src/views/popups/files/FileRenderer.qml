import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// A folder or a file in the picker.
ListRow {
    id: row

    required property int index
    required property string name
    required property bool isFolder
    required property string size
    required property string thumbnail

    leftPadding: Theme.gapSmall
    rightPadding: Theme.gap
    fillColor: Theme.raised

    Item {
        implicitWidth: 56
        implicitHeight: 40

        Icon {
            anchors.centerIn: parent
            visible: !picture.ready
            name: row.isFolder ? "folder14x14" : row.thumbnail === "" ? "music_note" : "picture"
            color: row.isFolder ? Theme.accent : Theme.textMuted
        }
        Picture {
            id: picture
            anchors.fill: parent
            source: row.thumbnail
            radius: Theme.radiusSmall
        }
    }
    Label {
        Layout.fillWidth: true
        text: row.name
        elide: Text.ElideMiddle
    }
    Label {
        text: row.size
        font: Theme.captionFont
        color: Theme.textMuted
    }
    Icon {
        visible: row.isFolder
        name: "chevron_right"
        size: Theme.iconSizeSmall
        color: Theme.textMuted
    }
}
