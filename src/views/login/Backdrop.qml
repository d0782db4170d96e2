import QtQuick
import Tessarune.Controls

// The packaged background picture, large enough to cover its parent.
Icon {
    anchors.centerIn: parent
    width: Math.ceil(Math.max(parent.width, parent.height * 1.6))
    height: width / 1.6
    name: "background"
}
