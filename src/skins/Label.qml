import QtQuick

// All text of the interface: always plain, and elided where it does not fit.
Text {
    // Screen tests fail on a translated text that is cut short, unless this says that it may be.
    property bool mayElide: false

    textFormat: Text.PlainText
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodyFont.pixelSize
}
