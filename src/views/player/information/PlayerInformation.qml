import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

Item {
    id: panel

    required property PlayerInformationPresenter presenter
    // For a small screen.
    property bool compact: false
    readonly property PlayingTrackPresenter track: presenter.track
    property real coverOpacity: track.coverShown && cover.ready ? 1 : 0

    implicitHeight: compact ? 144 : 184

    Behavior on coverOpacity {
        enabled: panel.visible && Theme.animated
        NumberAnimation { duration: 600 }
    }

    // The cover's colours glow behind the panel: a few pixels of it, stretched, are a blur that costs nothing.
    Picture {
        width: 4
        height: 2
        source: panel.track.cover
        opacity: 0.34 * panel.coverOpacity
        transform: Scale { xScale: panel.width / 4; yScale: panel.height / 2 }
    }
    Rectangle {
        anchors.fill: panel
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.ground, 0) }
            GradientStop { position: 1; color: Theme.ground }
        }
    }

    RowLayout {
        anchors.fill: panel
        anchors.margins: Theme.gapLarge
        anchors.topMargin: panel.compact ? 12 : 20
        anchors.bottomMargin: anchors.topMargin
        spacing: panel.compact ? Theme.gap : Theme.gapLarge

        Rectangle {
            Layout.fillHeight: true
            Layout.preferredWidth: panel.compact ? 120 : 144
            radius: Theme.radiusMedium
            color: Theme.panel

            Icon {
                anchors.centerIn: parent
                name: "music_note"
                size: 48
                color: Theme.outline
            }
            Picture {
                id: cover

                objectName: "img_cover"
                anchors.fill: parent
                radius: Theme.radiusMedium
                source: panel.track.cover
                opacity: panel.coverOpacity
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Row {
                id: status

                spacing: Theme.gapSmall

                PlayingIcon {
                    size: Theme.iconSizeSmall
                    paced: true
                    beat: panel.presenter.beat
                    running: panel.presenter.playing
                    color: statusText.color
                }
                Label {
                    id: statusText

                    objectName: "lbl_status"
                    height: Theme.iconSizeSmall
                    text: panel.presenter.paused ? qsTrId("playing_paused")
                          : panel.presenter.closed ? qsTrId("playing_closed") : qsTrId("playing_now")
                    color: panel.presenter.playing ? Theme.accent : Theme.textMuted
                    font.pixelSize: 12
                    font.weight: Font.Medium
                    font.letterSpacing: 1
                    font.capitalization: Font.AllUppercase
                }
            }
            Label {
                id: title

                objectName: "lbl_titre"
                y: status.height + (panel.compact ? 0 : Theme.gapTiny)
                width: parent.width
                height: panel.compact ? 30 : 40
                text: panel.track.title
                maximumLineCount: 1
                font.pixelSize: panel.compact ? 22 : 30
                font.weight: Font.Medium
            }
            Label {
                objectName: "lbl_artiste"
                anchors.top: title.bottom
                width: parent.width
                text: panel.track.artist
                maximumLineCount: 1
                color: Theme.textMuted
                font.pixelSize: panel.compact ? 16 : 18
            }
            Paragraph {
                anchors.top: title.top
                anchors.topMargin: Theme.gapSmall
                width: parent.width
                visible: panel.presenter.closed && !panel.presenter.paused && title.text === ""
                text: qsTrId("playing_closed_hint")
                font.pixelSize: panel.compact ? 16 : 20
            }
            TrackShortcuts {
                objectName: "grp_track"
                anchors.bottom: parent.bottom
                visible: panel.track.hasShortcuts
                enabled: panel.presenter.mayEdit
                track: panel.track
                compact: panel.compact || panel.width < 1000
            }
        }

        Item {
            Layout.preferredWidth: panel.compact ? 310 : Math.min(520, Math.round(panel.width * 0.39))
            Layout.fillHeight: true

            Row {
                id: tools

                anchors.right: parent.right
                y: -Theme.gapTiny
                spacing: Theme.gapTiny

                MinimizeButton {
                    objectName: "bp_minimize"
                    mini: panel.presenter.mini
                    text: mini ? qsTrId("playing_restore") : qsTrId("playing_minimise")
                    onClicked: panel.presenter.toggleStartMode()
                }
                IconButton {
                    objectName: "bp_help"
                    iconName: "ico_help"
                    tip: qsTrId("playing_help")
                    onClicked: panel.presenter.openHelp()
                }
                IconButton {
                    objectName: "bp_qrcode"
                    visible: panel.presenter.offersQrCode
                    iconName: "barcode"
                    tip: qsTrId("playing_remote_control")
                    onClicked: panel.presenter.openQrCode()
                }
                IconButton {
                    objectName: "bp_settings"
                    enabled: panel.presenter.mayEdit
                    iconName: "ico_settings"
                    tip: qsTrId("playing_settings")
                    onClicked: panel.presenter.openSettings()
                }
            }
            PlayedModeCard {
                objectName: "grp_mode"
                anchors.fill: parent
                anchors.topMargin: tools.height + (panel.compact ? 0 : Theme.gapTiny)
                // Fallback music comes from no play mode.
                visible: presenter.mode.caption !== "" && !presenter.fallback
                presenter: panel.presenter
            }
        }
    }
}
