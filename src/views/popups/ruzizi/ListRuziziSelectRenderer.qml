import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

ListRow {
    id: row

    required property int index
    required property string name
    required property string picture

    implicitHeight: 48
    leftPadding: 6
    fillColor: Theme.raised
    highlightColor: Theme.accent

    PictureFrame {
        Layout.preferredWidth: 64
        Layout.preferredHeight: 36
        radius: Theme.radiusSmall
        source: row.picture
    }
    Label {
        Layout.fillWidth: true
        text: row.name
        font.weight: row.highlighted ? Font.Medium : Font.Normal
        color: row.highlighted ? Theme.textOnAccent : Theme.text
    }
}
