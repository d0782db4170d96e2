import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// A card of a settings page. Cards that stand side by side share the width equally and end at the same height.
Panel {
    id: section

    default property alias rows: column.data
    // A line of help under the title.
    property alias hint: help.text

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    spacing: Theme.gapSmall

    Paragraph {
        id: help
        visible: text !== ""
        font: Theme.captionFont
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: column.implicitHeight

        ColumnLayout {
            id: column
            width: parent.width
            spacing: Theme.gapSmall
        }
    }
}
