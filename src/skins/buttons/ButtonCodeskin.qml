import QtQuick

// A key of the PIN keypad.
ButtonBase {
    implicitWidth: 80
    implicitHeight: 64
    radius: Theme.radiusLarge
    font.pixelSize: Theme.titleFont.pixelSize
    font.weight: Font.Normal
    fillColor: Theme.control
    labelColor: Theme.tinted(Theme.text, chromeColor)
}
