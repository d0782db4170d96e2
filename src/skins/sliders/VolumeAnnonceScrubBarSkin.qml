// The volume of announcements and advertisements.
VolumeScrubBarSkin {
    playedColor: Theme.announcement
    thumb: VolumeAnnonceScrubBarThumbSkin {}
}
