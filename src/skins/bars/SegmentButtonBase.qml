import QtQuick

// A button of `ButtonBarSkin`: the segments form one strip, rounded at its two ends.
BarButtonBase {
    id: segment

    property bool roundedLeft: false
    property bool roundedRight: false
    // The segment before this one is selected, and needs no divider beside its face.
    property bool afterSelected: false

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

        // Unselected, a hairline parts the segment from the one before it, unless that one stands out already.
        Rectangle {
            objectName: "divider"
            y: Theme.gap - Theme.gapTiny
            width: 1
            height: segment.height - 2 * y
            visible: !segment.checked && !segment.afterSelected && !segment.roundedLeft
            color: Theme.tinted(Theme.outline, segment.chromeColor)
        }

        Rectangle {
            x: Theme.gap
            y: segment.height - Theme.gapTiny - height
            width: segment.width - 2 * x
            height: 2
            radius: 1
            visible: segment.checked
            color: Theme.tinted(Theme.accent, segment.chromeColor)
        }
    }
}
