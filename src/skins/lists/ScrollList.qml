import QtQuick
import QtQuick.Templates as T

// A list of recycled rows, with a scroll bar while there is something to scroll.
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

        visible: list.orientation === ListView.Vertical && !inactive
    }
    T.ScrollBar.horizontal: HScrollBarSkin {
        visible: list.orientation === ListView.Horizontal && !inactive
    }
}
