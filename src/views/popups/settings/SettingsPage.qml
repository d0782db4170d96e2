import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// A page of the settings window: sections that scroll, above a row of buttons that stays.
Item {
    id: page

    default property alias content: pane.content
    property alias buttons: buttonRow.data
    property real maximumWidth: 1440

    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        anchors.horizontalCenter: page.horizontalCenter
        width: Math.min(page.width, page.maximumWidth)
        height: page.height
        spacing: Theme.gap

        ScrollPane {
            id: pane
            objectName: "scroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // The scroll bar runs in the window's margin, so that the sections end where the buttons do.
            Layout.rightMargin: -Theme.scrollBarSize
        }
        RowLayout {
            id: buttonRow
            Layout.fillHeight: false
            spacing: Theme.gapSmall
        }
    }
}
