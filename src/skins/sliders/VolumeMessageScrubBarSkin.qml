// The volume of fixed messages.
VolumeScrubBarSkin {
    playedColor: Theme.message
    thumb: VolumeMessageScrubBarThumbSkin {}
}
