import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A column of anything, which scrolls when it is taller than the pane: forms, long texts.
Flickable {
    id: pane

    default property alias content: column.data
    property alias spacing: column.spacing

    implicitHeight: column.implicitHeight
    contentHeight: column.implicitHeight
    clip: true
    pixelAligned: true
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds

    T.ScrollBar.vertical: VScrollBarSkin {}

    ColumnLayout {
        id: column

        // The scroll bar's room is always kept: wrapped text would otherwise decide on its own width.
        width: pane.width - Theme.scrollBarSize
        spacing: Theme.gap
    }
}
