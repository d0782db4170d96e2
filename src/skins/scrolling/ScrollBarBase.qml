import QtQuick
import QtQuick.Templates as T

// What the two scroll bars share. Each gives its track, thumb and arrow buttons.
T.ScrollBar {
    property color chromeColor: Theme.neutralChrome
    readonly property bool inactive: size >= 1 || size <= 0

    objectName: "scrollBar"

    minimumSize: Math.min(1, Theme.gapHuge / Math.max(1, horizontal ? availableWidth : availableHeight))
    opacity: enabled && !inactive ? 1 : Theme.disabledOpacity
}
