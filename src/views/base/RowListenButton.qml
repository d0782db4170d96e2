import QtQuick
import Tessarune.Controls

// Plays a row's recording once, in the colour of its kind: a message by default.
IconButton {
    iconName: "play75x86"
    iconSize: 20
    iconColor: Theme.message
    tip: qsTrId("all_listen")
}
