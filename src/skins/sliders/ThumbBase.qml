import QtQuick

// The round thumb of a slider. It looks the same at rest, pointed at and pressed.
Pill {
    id: thumb

    property color dotFill: Theme.accent

    implicitWidth: 20
    implicitHeight: 20
    fillColor: Theme.text

    Pill {
        anchors.fill: thumb
        anchors.margins: 6
        fillColor: thumb.dotFill
        chromeColor: thumb.chromeColor
    }
}
