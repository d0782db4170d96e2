// The large button of the login screen.
ButtonValidSkin {
    implicitHeight: Theme.rowHeight
    horizontalPadding: Theme.gapHuge
    font.pixelSize: 18
    fillColor: over ? "#484848" : Theme.accent
    labelColor: over ? Theme.accent : Theme.textOnAccent
}
