import QtQuick
import Tessarune.Controls
import Tessarune.Views

TrackRow {
    id: row

    required property string style
    required property int year
    required property string duration
    required property bool blacklisted
    property PopFindMP3Presenter finder

    tracks: finder.results
    implicitHeight: 76

    TrackFacts {
        styleWidth: Math.max(112, Math.round(row.width / 6))
        style: row.style
        year: row.year
        duration: row.duration
    }

    Row {
        IconButton {
            objectName: "bp_add_ruzizi"
            visible: row.finder.mayAddToRuzizi
            iconName: "playlist_add"
            tip: qsTrId("ruzizi_add_to")
            onClicked: row.tracks.addToRuzizi(row.index)
        }
        IconButton {
            objectName: "bp_amb_from_media"
            visible: row.finder.mayMakeAmbiance
            iconName: "genererambiance"
            tip: qsTrId("recherche_make_ambiance")
            onClicked: row.finder.makeAmbiance(row.index)
        }
        CheckBoxBlacklistSkin {
            objectName: "cb"
            checkable: false
            checked: !row.blacklisted
            Accessible.name: qsTrId("blacklist_title")
            onClicked: row.tracks.setBlacklisted(row.index, !row.blacklisted)
        }
    }
}
