import QtMultimedia
import QtQuick

// The half of `VideoDisplay` that needs Qt Multimedia. It lives as long as one source does.
Item {
    id: surface

    required property VideoDisplay display
    readonly property string command: display.command

    function obey() {
        if (command === "play")
            player.play()
        else if (command === "pause")
            player.pause()
        else
            player.stop()
    }

    function finish() {
        display.stop()
        display.completed()
    }

    function fail() {
        display.failure = true
    }

    onCommandChanged: obey()
    Component.onCompleted: {
        player.source = display.source
        obey()
    }

    MediaDevices {
        id: devices
    }

    AudioOutput {
        id: speaker

        volume: surface.display.volume
    }

    MediaPlayer {
        id: player

        videoOutput: picture
        // Without a sound card the picture still plays; an output that cannot be opened would fail the whole video.
        audioOutput: devices.audioOutputs.length > 0 ? speaker : null
        // qmllint disable type compiler
        onPositionChanged: surface.display.position = player.position / 1000
        onDurationChanged: surface.display.duration = player.duration / 1000
        // Later, because whoever hears of it may destroy the player that is speaking.
        onErrorOccurred: Qt.callLater(surface.fail)
        onMediaStatusChanged: {
            if (mediaStatus === MediaPlayer.EndOfMedia)
                Qt.callLater(surface.finish)
        }
        // qmllint enable type compiler
    }

    // Beside the player, never its parent: a player that is destroyed sends one last frame, which a parent would
    // receive when it is already half gone.
    VideoOutput {
        id: picture

        anchors.fill: surface
    }

    Binding {
        target: surface.display
        property: "playerStatus"
        value: player.mediaStatus === MediaPlayer.LoadingMedia ? "loading"
             : player.mediaStatus === MediaPlayer.StalledMedia ? "buffering"
             : player.playbackState === MediaPlayer.PlayingState ? "playing"
             : player.playbackState === MediaPlayer.PausedState ? "paused" : "ready"
    }

    Connections {
        target: surface.display

        function onSeekAsked(seconds: real) {
            player.position = seconds * 1000
        }
    }
}
