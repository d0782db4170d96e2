import Tessarune.Controls

// The face of a drop-down list, all of which opens it.
ButtonBase {
    id: button

    opacity: 1
    fillColor: Theme.control
    borderColor: Theme.outline

    Icon {
        x: button.width - (Theme.touchSize + width) / 2
        anchors.verticalCenter: button.verticalCenter
        name: "chevron_down"
        size: 20
        color: Theme.tinted(Theme.textMuted, button.chromeColor)
    }
}
