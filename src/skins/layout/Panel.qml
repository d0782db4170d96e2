import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A card. Its children are laid out from top to bottom, under the title if there is one.
T.Control {
    id: panel

    default property alias content: column.data
    property alias title: heading.text
    property alias iconName: heading.iconName
    property color color: Theme.panel

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: Theme.gap
    spacing: 12

    background: Rectangle {
        radius: Theme.radiusMedium
        color: panel.color
    }
    contentItem: ColumnLayout {
        id: column

        spacing: panel.spacing

        SectionTitle {
            id: heading

            visible: text !== ""
        }
    }
}
