import QtQuick

// A button that opens a search, and so looks like a search field.
ButtonBase {
    iconName: "search"
    alignment: Qt.AlignLeft
    radius: height / 2
    font.weight: Font.Normal
    fillColor: Theme.control
    iconColor: Theme.tinted(Theme.accent, chromeColor)
}
