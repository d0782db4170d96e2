import QtQuick
import Tessarune.Controls
import Tessarune.Views

// What can be done with the track that plays.
Row {
    id: shortcuts

    required property PlayingTrackPresenter track
    // Icons alone.
    property bool compact: false

    component Shortcut: IconButton {
        iconSize: 20
        font.pixelSize: 14
        horizontalPadding: text === "" ? 0 : 14
        fillColor: over ? "#33FFFFFF" : "#1AFFFFFF"
    }

    spacing: Theme.gapSmall

    Shortcut {
        objectName: "bp_add_ruzizi"
        visible: shortcuts.track.mayAddToRuzizi
        iconName: "playlist_add"
        text: shortcuts.compact ? "" : qsTrId("all_ruzizi")
        tip: qsTrId("playing_add_to_ruzizi")
        onClicked: shortcuts.track.addToRuzizi()
    }
    Shortcut {
        objectName: "bp_amb_from_mp3"
        visible: shortcuts.track.mayMakeAmbiance
        iconName: "genererambiance"
        text: shortcuts.compact ? "" : qsTrId("playing_ambiance")
        tip: qsTrId("playing_make_ambiance")
        onClicked: shortcuts.track.makeAmbiance()
    }
    CheckBoxBlacklistSkin {
        id: blacklist

        objectName: "cb_blacklist"
        checkable: false
        checked: shortcuts.track.allowed
        background: Pill { fillColor: "#1AFFFFFF" }
        onClicked: shortcuts.track.toggleBlacklist()

        Tip { text: blacklist.checked ? qsTrId("playing_blacklist") : qsTrId("playing_allow") }
    }
}
