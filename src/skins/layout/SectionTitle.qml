import QtQuick.Layouts
import Tessarune.Controls

// The heading of a section. Its children, such as buttons, stand at its right end.
RowLayout {
    property alias text: label.text
    property alias iconName: icon.name

    spacing: 12
    Layout.fillWidth: true
    Layout.fillHeight: false

    Icon {
        id: icon

        visible: name !== ""
        color: Theme.accent
    }

    Label {
        id: label

        Layout.fillWidth: true
        font: Theme.headingFont
    }
}
