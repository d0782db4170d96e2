import QtQuick
import QtQuick.Templates as T

// A list of recycled rows, with its scroll bar, dimmed while there is nothing to scroll.
ListView {
    id: list

    // What the scroll bar leaves for a row.
    readonly property real rowWidth: width - leftMargin - rightMargin - (downBar.visible ? downBar.width : 0)

    clip: true
    reuseItems: true
    pixelAligned: true
    currentIndex: -1
    spacing: Theme.gapTiny
    boundsBehavior: Flickable.StopAtBounds
    highlightMoveDuration: 0

    T.ScrollBar.vertical: VScrollBarSkin {
        id: downBar

        visible: list.orientation === ListView.Vertical
    }
    T.ScrollBar.horizontal: HScrollBarSkin {
        visible: list.orientation === ListView.Horizontal
    }
}
