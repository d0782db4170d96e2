import QtQuick

// The tab of a page.
BarButtonBase {
    id: tab

    implicitHeight: Theme.rowHeight - Theme.gapTiny
    horizontalPadding: Theme.gapLarge
    radius: 0
    font.pixelSize: 18
    fillColor: checked ? "#0DFFFFFF" : "transparent"

    Rectangle {
        y: tab.height - height
        width: tab.width
        height: tab.checked ? 3 : 1
        color: Theme.tinted(tab.checked ? Theme.accent : Theme.outline, tab.chromeColor)
    }
}
