import QtQuick
import QtQuick.Layouts
import Tessarune.Controls

// A video over a strip of controls. In full screen the video fills the player and the controls float over it.
Item {
    id: player

    readonly property alias display: video
    property alias source: video.source
    property bool fullScreen: false
    property bool dropShadowVisible: true
    property color chromeColor: Theme.neutralChrome
    readonly property bool playing: video.status === "playing" || video.status === "buffering"
    readonly property bool loaded: playing || video.status === "ready" || video.status === "paused"
    readonly property string skinState: (enabled ? video.status : "disabled") + (fullScreen ? "AndFullScreen" : "")

    implicitWidth: 480
    implicitHeight: 270 + strip.height
    opacity: enabled ? 1 : Theme.disabledOpacity

    component TimeLabel: Label {
        font: Theme.captionFont
    }

    Shadow {
        objectName: "shadow"
        visible: player.dropShadowVisible && !player.fullScreen
        radius: 0
    }

    Item {
        anchors.fill: player
        clip: true

        Rectangle {
            width: player.width
            height: player.height - (player.fullScreen ? 0 : strip.height)
            color: "black"

            VideoDisplay {
                id: video

                objectName: "videoDisplay"
                anchors.fill: parent
            }
        }

        Rectangle {
            id: strip

            readonly property color timeColor: player.fullScreen ? "#FFFFFF" : Theme.textMuted
            readonly property color face: Theme.tinted(Theme.panel, player.chromeColor)

            objectName: "controls"
            x: Math.round((player.width - width) / 2)
            y: player.height - height - (player.fullScreen ? 150 : 0)
            width: player.fullScreen ? Math.min(player.width, 755) : player.width
            height: Theme.rowHeight
            radius: player.fullScreen ? Theme.radiusMedium : 0
            border.color: player.fullScreen ? "#A8222222" : Theme.tinted(Theme.line, player.chromeColor)
            gradient: Gradient {
                GradientStop { position: 0; color: player.fullScreen ? "#8C585858" : strip.face }
                GradientStop { position: 1; color: player.fullScreen ? "#8C1E1E1E" : strip.face }
            }

            Rectangle {
                anchors.fill: strip
                anchors.margins: 1
                visible: player.fullScreen
                radius: strip.radius - 1
                gradient: Gradient {
                    GradientStop { position: 0; color: "#1FFFFFFF" }
                    GradientStop { position: 1; color: "#17FFFFFF" }
                }
            }

            RowLayout {
                anchors.fill: strip
                anchors.leftMargin: Theme.gapSmall
                anchors.rightMargin: Theme.gap
                spacing: Theme.gapTiny

                IconButton {
                    objectName: "playPause"
                    z: activeFocus ? 1 : 0
                    iconName: player.playing ? "pausebutton2" : "playbutton2"
                    onClicked: player.playing ? video.pause() : video.play()
                }

                PlayerScrubBarSkin {
                    id: scrubBar

                    objectName: "scrubBar"
                    Layout.fillWidth: true
                    Layout.rightMargin: Theme.gapSmall
                    enabled: player.loaded
                    playedColor: player.fullScreen ? Theme.text : Theme.accent
                    to: video.duration
                    onChangeEnded: video.seek(value)

                    Binding on value {
                        value: video.position
                        when: !scrubBar.pressed && !scrubBar.changing
                        restoreMode: Binding.RestoreNone
                    }
                }

                TimeLabel {
                    objectName: "currentTime"
                    text: ScrubRules.formatTimeValue(video.position)
                    color: strip.timeColor
                }

                TimeLabel {
                    text: "/"
                    color: strip.timeColor
                }

                TimeLabel {
                    objectName: "duration"
                    text: ScrubRules.formatTimeValue(video.duration)
                    color: strip.timeColor
                }

                Icon {
                    Layout.leftMargin: Theme.gapSmall
                    name: video.volume > 0 ? "ico_sound" : "ico_soundmute"
                    size: 20
                }

                VolumeScrubBarSkin {
                    objectName: "volumeBar"
                    Layout.preferredWidth: 88
                    z: activeFocus ? 1 : 0
                    playedColor: player.fullScreen ? Theme.text : Theme.accent
                    value: video.volume
                    onMoved: video.volume = value
                }
            }
        }
    }
}
