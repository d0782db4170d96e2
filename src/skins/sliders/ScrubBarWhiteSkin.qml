// A neutral slider, for a count or any other number.
ScrubBarBase {
    playedColor: Theme.text
    thumb: ScrubBarWhiteThumbSkin {}
}
