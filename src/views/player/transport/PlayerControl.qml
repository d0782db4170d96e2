import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

Rectangle {
    id: bar

    required property PlayerControlPresenter presenter

    color: Theme.panel
    onVisibleChanged: presenter.setShown(visible)

    Rectangle {
        width: bar.width
        height: 1
        color: Theme.line
    }

    // Centred under the side menu.
    Row {
        x: 128 - width / 2
        anchors.verticalCenter: bar.verticalCenter
        spacing: Theme.gap

        IconButton {
            objectName: "grp_previous"
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            iconName: "previousplay2"
            tip: qsTrId("transport_previous")
            onClicked: bar.presenter.previous()
        }
        ButtonValidSkin {
            objectName: bar.presenter.offersPlay ? "grp_play" : "grp_pause"
            width: 56
            height: 56
            radius: 28
            iconSize: 28
            iconName: bar.presenter.offersPlay ? "playbutton2" : "pausebutton2"
            Accessible.name: bar.presenter.offersPlay ? qsTrId("transport_play") : qsTrId("transport_pause")
            onClicked: bar.presenter.offersPlay ? bar.presenter.play() : bar.presenter.pause()
        }
        IconButton {
            objectName: "grp_next"
            anchors.verticalCenter: parent.verticalCenter
            enabled: bar.presenter.maySkip
            width: 48
            height: 48
            iconName: "nextplay2"
            tip: qsTrId("transport_next")
            onClicked: bar.presenter.next()
        }
    }

    RowLayout {
        anchors.fill: bar
        anchors.leftMargin: 256 + Theme.gapLarge
        anchors.rightMargin: Theme.gapLarge
        spacing: Theme.gapSmall

        PlayerScrubBarSkin {
            objectName: "scrub"
            Layout.fillWidth: true
            to: bar.presenter.length
            value: bar.presenter.position
            loadedRangeEnd: bar.presenter.loadedEnd
            onPressedChanged: bar.presenter.setScrubBarChanging(pressed)
            onThumbHeldChanged: bar.presenter.holdThumb(thumbHeld)
            onMoved: bar.presenter.seek(value)
        }
        Label {
            objectName: "lbl_position"
            Layout.leftMargin: Theme.gapSmall
            Layout.preferredWidth: Math.max(84, implicitWidth)
            color: Theme.textMuted
            font.pixelSize: 15
            text: bar.presenter.positionText
        }

        IconButton {
            objectName: bar.presenter.muted ? "grp_muted" : "grp_sound"
            checked: bar.presenter.muted
            iconName: bar.presenter.muted ? "ico_soundmute" : "ico_sound"
            tip: bar.presenter.muted ? qsTrId("transport_unmute") : qsTrId("transport_mute")
            onClicked: bar.presenter.mute()
        }
        VolumeScrubBarSkin {
            objectName: "scrub_volume"
            Layout.preferredWidth: Math.round(bar.width / 9)
            stepSize: 0.01
            thumbOnlyWhenOver: true
            playedColor: bar.presenter.muted ? Theme.textFaint : Theme.text
            value: bar.presenter.volume
            onMoved: bar.presenter.setVolume(value)
            onChangeEnded: bar.presenter.saveVolume(value)
        }
        Label {
            objectName: "lbl_vol_musique"
            Layout.preferredWidth: 28
            horizontalAlignment: Text.AlignRight
            color: Theme.textMuted
            font.pixelSize: 15
            text: Math.round(bar.presenter.volume * 100)
        }
        IconButton {
            objectName: "grp_volumes2"
            Layout.leftMargin: Theme.gapSmall
            enabled: bar.presenter.mayMix
            iconName: "volsettings"
            tip: qsTrId("transport_mixer")
            onClicked: bar.presenter.openMixer()
        }

        Icon {
            Layout.leftMargin: Theme.gapSmall
            name: "minilogosorvane"
            size: bar.width < 1200 ? 15 : 18
            color: Theme.textFaint
        }
    }
}
