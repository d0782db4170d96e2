import QtQuick
import QtQuick.Layouts
import Tessarune.Controls

// A small caption over the controls of one filter.
ColumnLayout {
    property alias title: caption.text
    property alias titleAlignment: caption.horizontalAlignment

    Layout.alignment: Qt.AlignTop
    Layout.fillHeight: false
    spacing: 0

    Label {
        id: caption
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.gapLarge
        verticalAlignment: Text.AlignTop
        font: Theme.captionFont
        color: Theme.textMuted
    }
}
