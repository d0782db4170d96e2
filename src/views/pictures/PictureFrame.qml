import QtQuick
import Tessarune.Controls
import Tessarune.Views

// A picture with rounded corners whose place stays tidy while it loads, or when there is none.
Rectangle {
    id: frame

    property alias source: picture.source
    property alias crop: picture.crop
    readonly property alias ready: picture.ready
    // Shown in the empty place.
    property string iconName

    color: picture.ready && picture.crop ? "transparent" : Theme.raised
    radius: Theme.radiusMedium

    Icon {
        anchors.centerIn: parent
        visible: !picture.ready && frame.iconName !== ""
        name: frame.iconName
        color: Theme.outline
        size: Math.min(frame.width / 2, frame.height / 2, 2 * Theme.iconSize)
    }

    Picture {
        id: picture
        anchors.fill: parent
        radius: frame.radius
    }
}
