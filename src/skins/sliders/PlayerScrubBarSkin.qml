import Tessarune.Controls

// The position of the playing track, in seconds.
ScrubBarBase {
    track: PlayerScrubBarTrackSkin {}
    thumb: PlayerScrubBarThumbSkin {}
    dataTipText: ScrubRules.formatTimeValue(value)
}
