// A strip of segments, for a choice among a few.
ButtonBarBase {
    firstButton: ButtonBarFirstButtonSkin {}
    middleButton: ButtonBarMiddleButtonSkin {}
    lastButton: ButtonBarLastButtonSkin {}
}
