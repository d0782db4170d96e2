import QtQuick

// What lies behind the thumb of a `VScrubBar`: the track and its two areas, which stand on its bottom.
Item {
    id: skin

    property real playedSize: 0
    // Not a number where there is no loaded range.
    property real loadedSize: NaN
    property color playedColor: Theme.accent
    property color chromeColor: Theme.neutralChrome

    implicitWidth: 16
    implicitHeight: 60

    VScrubBarTrackSkin {
        id: track

        x: Math.round((skin.width - width) / 2)
        height: skin.height
        chromeColor: skin.chromeColor

        Pill {
            objectName: "loadedRangeArea"
            anchors.bottom: track.bottom
            width: track.width
            height: Math.round(skin.loadedSize || 0)
            fillColor: "#38FFFFFF"
            chromeColor: skin.chromeColor
        }

        Pill {
            objectName: "playedArea"
            y: Math.trunc(track.height - skin.playedSize)
            width: track.width
            height: Math.round(skin.playedSize)
            fillColor: skin.playedColor
            chromeColor: skin.chromeColor
        }
    }
}
