import QtQuick
import Tessarune.Controls

// An icon on a disc, in the top right corner of a picture.
Rectangle {
    property alias iconName: glyph.name
    property alias iconColor: glyph.color

    anchors.top: parent.top
    anchors.right: parent.right
    anchors.margins: Math.min(Theme.gapSmall, parent.height / 16)
    width: Math.min(32, Math.round(parent.height * 0.4))
    height: width
    radius: width / 2
    color: Theme.scrim

    Icon {
        id: glyph
        anchors.centerIn: parent
        size: Math.round(parent.width * 0.56)
    }
}
