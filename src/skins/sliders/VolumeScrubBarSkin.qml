// The music's volume, from 0 to 1.
ScrubBarBase {
    thumb: VolumeScrubBarThumbSkin {}
    dataTipText: Math.round(value * 100)
}
