import QtQuick

// A button of `ButtonBarSkin`: the segments form one strip, rounded at its two ends.
BarButtonBase {
    id: segment

    property bool roundedLeft: false
    property bool roundedRight: false

    background: Item {
        clip: true

        // The corners that must be square lie outside the clip.
        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: segment.roundedLeft ? 0 : -radius
            anchors.rightMargin: segment.roundedRight ? 0 : -radius
            radius: segment.radius
            color: Theme.tinted(Theme.sunken, segment.chromeColor)
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: Theme.gapTiny
            radius: segment.radius - 2
            visible: segment.checked || segment.visualFocus
            color: Theme.tinted(Theme.control, segment.chromeColor)
        }

        Rectangle {
            x: Math.round((segment.width - width) / 2)
            y: segment.height - Theme.gapTiny - height
            width: segment.checked ? segment.width - 2 * Theme.gap : Theme.gapSmall
            height: 2
            radius: 1
            color: Theme.tinted(segment.checked ? Theme.accent : Theme.line, segment.chromeColor)
        }
    }
}
