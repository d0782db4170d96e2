import QtQuick

// A bare video picture, smoothed and in proportion. Qt Multimedia is loaded only while there is a `source`.
Item {
    id: display

    property url source
    property real volume: 1
    // "uninitialized", "loading", "ready", "playing", "paused", "buffering" or "playbackError".
    readonly property string status: failure || surface.status === Loader.Error ? "playbackError"
                                   : surface.status === Loader.Ready ? playerStatus : "uninitialized"
    // In seconds.
    property real position: 0
    property real duration: 0

    // Written by `VideoSurface`.
    property string playerStatus
    property bool failure: false
    // What the surface is to do: "play", "pause" or "stop".
    property string command: "stop"

    // The video has played to its end.
    signal completed
    // The video cannot be reached or played.
    signal failed
    signal seekAsked(real seconds)

    function play() {
        command = "play"
    }

    function pause() {
        command = "pause"
    }

    function stop() {
        command = "stop"
    }

    function seek(seconds: real) {
        seekAsked(seconds)
    }

    onStatusChanged: {
        // Later, because whoever hears of it may clear the source, on which the status depends.
        if (status === "playbackError")
            Qt.callLater(failed) // qmllint disable type
    }
    onSourceChanged: {
        surface.source = ""
        failure = false
        position = duration = 0
        // By its file's name: naming the type would import Qt Multimedia with this file.
        if (String(source) !== "")
            surface.setSource("VideoSurface.qml", {display: display})
    }

    Loader {
        id: surface

        anchors.fill: display
    }
}
