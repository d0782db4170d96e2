import Tessarune.Controls

// A control in the corner of a card. It takes a whole touch target, but draws no larger than the shade behind it.
IconButton {
    iconSize: Theme.iconSizeSmall
    topInset: Theme.gapTiny
    bottomInset: Theme.gapTiny
    leftInset: Theme.gapTiny
    rightInset: Theme.gapTiny
}
