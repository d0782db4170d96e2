// The end of a combo box, which opens its list.
ButtonBase {
    opacity: 1
    topInset: Theme.gapTiny
    bottomInset: Theme.gapTiny
    leftInset: Theme.gapTiny
    rightInset: Theme.gapTiny
    radius: Theme.radiusSmall + 1
    fillColor: Theme.control
    iconName: "chevron_down"
    iconColor: Theme.textMuted
}
