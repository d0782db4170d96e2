import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// What every row of a track begins with: its cover, which offers to play it now, its title and its artist. A variant
// adds its own cells after these.
ListRow {
    id: row

    required property int index
    required property string title
    required property string artist
    required property string cover
    required property bool playing
    property TrackListPresenter tracks
    property real coverSize: 56
    property alias titleText: titleLabel.text
    property alias titleName: titleLabel.objectName
    property alias artistName: artistLabel.objectName
    property alias playName: playButton.objectName

    leftPadding: 12

    PictureFrame {
        objectName: "bmp_image"
        Layout.preferredWidth: row.coverSize
        Layout.preferredHeight: row.coverSize
        radius: Theme.radius
        source: row.cover
        iconName: "music_note"

        ButtonBase {
            id: playButton
            objectName: "ico_play"
            anchors.fill: parent
            visible: row.over
            fillColor: Theme.scrim
            iconName: "ico_play"
            iconSize: Theme.iconSize
            iconColor: Theme.accent
            Accessible.name: qsTrId("all_listen")
            onClicked: row.tracks.playNow(row.index)
        }
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: Theme.touchSize

        PlayingIcon {
            id: mark
            objectName: "bmp_equaliser_play"
            y: 2
            size: Theme.iconSizeSmall
            visible: row.playing
        }
        Label {
            id: titleLabel
            objectName: "lbl_titre"
            x: row.playing ? mark.width + Theme.gapTiny : 0
            width: parent.width - x
            height: parent.height / 2
            text: row.title
            font: Theme.strongFont
            color: row.playing ? Theme.accent : Theme.text
        }
        Label {
            id: artistLabel
            objectName: "lbl_artiste"
            y: height
            width: parent.width
            height: parent.height / 2
            text: row.artist
            font.pixelSize: 14
            color: Theme.textMuted
        }
    }
}
