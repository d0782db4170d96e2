import QtQuick
import QtQuick.Layouts
import Tessarune.Controls

// A line of the side menu: a section's header, or the way into an editor.
ListRow {
    id: entry

    property string iconName
    property string endIconName
    // The header of the open section.
    property bool open: false
    // One of the lesser entries, inside a section's panel.
    property bool minor: false

    Layout.fillWidth: true
    implicitHeight: Theme.touchSize
    leftPadding: 12
    rightPadding: 12
    fillColor: "transparent"
    opacity: enabled ? 1 : Theme.disabledOpacity

    Icon {
        Layout.preferredWidth: Theme.iconSize
        name: entry.iconName
        size: entry.minor ? 20 : Theme.iconSize
        color: entry.open ? Theme.accent : Theme.textMuted
    }
    Label {
        Layout.fillWidth: true
        text: entry.text
        font.pixelSize: entry.minor ? 15 : Theme.bodyFont.pixelSize
        font.weight: entry.minor ? Font.Normal : Font.Medium
    }
    Icon {
        visible: name !== ""
        name: entry.endIconName
        size: Theme.iconSizeSmall
        color: Theme.textFaint
    }
}
