import QtQuick
import Tessarune.Controls

// The bin at the end of a row that deletes it.
IconButton {
    iconName: "trash21x21"
    iconSize: 20
    tip: qsTrId("all_delete")
}
