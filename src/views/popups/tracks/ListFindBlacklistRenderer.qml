import QtQuick
import Tessarune.Controls

TrackRow {
    id: row

    required property string capitalizedTitle

    implicitHeight: 60
    leftPadding: Theme.gapSmall
    rightPadding: 0
    spacing: Theme.gapSmall
    fillColor: Theme.raised
    coverSize: Theme.touchSize
    titleText: capitalizedTitle
    titleName: "lbl_title"
    artistName: "lbl_artist"
    playName: "bp_play"

    IconButton {
        objectName: "bp_del"
        iconName: "trash21x21"
        iconSize: 21
        iconColor: Theme.textMuted
        tip: qsTrId("blacklist_remove")
        onClicked: row.tracks.setBlacklisted(row.index, false)
    }
}
