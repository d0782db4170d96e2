import QtQuick
import QtQuick.Templates as T

// A grid of recycled tiles. As many columns as `minimumCellWidth` allows share its whole width.
GridView {
    property real minimumCellWidth: 200
    readonly property real rowWidth: width - leftMargin - rightMargin - Theme.scrollBarSize
    readonly property int columns: Math.max(1, Math.floor(rowWidth / minimumCellWidth))

    cellWidth: Math.max(1, Math.floor(rowWidth / columns))
    clip: true
    reuseItems: true
    pixelAligned: true
    currentIndex: -1
    boundsBehavior: Flickable.StopAtBounds
    highlightMoveDuration: 0

    T.ScrollBar.vertical: VScrollBarSkin {}
}
