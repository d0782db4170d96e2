import QtQuick

// The toggle button: a line under its label marks it as selected.
ButtonBase {
    id: button

    checkable: true
    fillColor: enabled && hovered && !down ? "#505050" : Theme.control
    labelColor: checked || down ? "#FFFFFF" : Theme.textMuted
    iconColor: Theme.tinted(checked ? Theme.accent : Theme.textMuted, chromeColor)

    Rectangle {
        objectName: "line"
        x: Math.max(button.radius, Theme.gapSmall)
        y: button.height - height
        width: button.width - 2 * x
        height: 3
        radius: 1.5
        visible: button.checked || button.over
        color: Theme.tinted(button.checked ? Theme.accent : Theme.textFaint, button.chromeColor)
    }
}
