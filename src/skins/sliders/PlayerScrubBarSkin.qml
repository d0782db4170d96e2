import QtQuick
import Tessarune.Controls

// The position of the playing track, in seconds.
ScrubBarBase {
    id: bar

    property bool thumbTouched: false
    // The touch came down on the thumb, not on the track.
    readonly property bool thumbHeld: pressed && thumbTouched

    track: PlayerScrubBarTrackSkin {}
    thumb: PlayerScrubBarThumbSkin {
        id: dot

        PointHandler {
            margin: (Theme.touchSize - dot.width) / 2
            onActiveChanged: bar.thumbTouched = active
        }
    }
    dataTipText: ScrubRules.formatTimeValue(value)
}
