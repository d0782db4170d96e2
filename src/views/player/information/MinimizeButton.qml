import QtQuick
import Tessarune.Controls

// The start-mode toggle. Its normal face minimises the window; its mini face only turns back.
ButtonBase {
    property bool mini: false

    implicitWidth: 100
    horizontalPadding: 0
    spacing: 6
    radius: height / 2
    iconName: mini ? "maximize" : "minimize"
    iconSize: Theme.iconSizeSmall
    font.pixelSize: 14
    font.weight: Font.Normal
    labelColor: Theme.textMuted
    fillColor: over ? "#1AFFFFFF" : "transparent"
}
