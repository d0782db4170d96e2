// A button of the alert box. The one that Enter presses is `highlighted`.
ButtonBase {
    implicitWidth: Math.max(150, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Theme.touchSize + Theme.gapTiny
    fillColor: highlighted ? Theme.accent : Theme.control
    labelColor: highlighted ? Theme.textOnAccent : Theme.text
}
