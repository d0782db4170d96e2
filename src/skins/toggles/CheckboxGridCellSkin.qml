import QtQuick

// One hour in a row of 24. Cells touch each other; the gap between them is drawn inside each.
ButtonBase {
    implicitWidth: Theme.touchSize
    horizontalPadding: 0
    leftInset: 1
    rightInset: 1
    checkable: true
    radius: Theme.radiusSmall
    font.pixelSize: 14
    fillColor: checked ? Theme.accentDim : Theme.control
    labelColor: checked ? Theme.accent : Theme.textMuted
    Accessible.role: Accessible.CheckBox
}
