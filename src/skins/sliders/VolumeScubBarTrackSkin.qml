PlayerScrubBarTrackSkin {
    implicitHeight: 6
}
