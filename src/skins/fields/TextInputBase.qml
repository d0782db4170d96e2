import QtQuick
import QtQuick.Templates as T
import Tessarune.Controls

// What all single-line fields share. The prompt is `placeholderText`.
T.TextField {
    id: field

    property string iconName
    property color chromeColor: Theme.neutralChrome
    property color contentBackgroundColor: Theme.sunken
    property bool borderVisible: true
    property real radius: Theme.radius
    // Kept free at the end, for a button laid over the field.
    property real endRoom: 0

    implicitWidth: 240
    implicitHeight: Math.max(Theme.touchSize, contentHeight + Theme.gap)
    padding: 12
    topPadding: 0
    bottomPadding: 0
    leftPadding: iconName === "" ? padding : Theme.touchSize
    rightPadding: Math.max(padding, endRoom)
    verticalAlignment: TextInput.AlignVCenter
    opacity: enabled ? 1 : Theme.disabledOpacity
    color: Theme.text
    placeholderTextColor: Theme.textFaint
    selectionColor: Theme.accent
    selectedTextColor: Theme.textOnAccent
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodyFont.pixelSize
    // A long text shows its beginning, except while it is being typed.
    autoScroll: activeFocus

    background: FieldFrame {
        radius: field.radius
        color: field.contentBackgroundColor
        borderVisible: field.borderVisible
        active: field.activeFocus && !field.readOnly
    }

    Icon {
        x: 14
        anchors.verticalCenter: field.verticalCenter
        visible: name !== ""
        name: field.iconName
        size: 20
        color: Theme.tinted(Theme.textMuted, field.chromeColor)
    }

    Label {
        objectName: "prompt"
        x: field.leftPadding
        y: field.topPadding
        width: field.width - field.leftPadding - field.rightPadding
        height: field.height - field.topPadding - field.bottomPadding
        visible: field.length === 0 && field.preeditText === ""
        horizontalAlignment: field.horizontalAlignment
        text: field.placeholderText
        font: field.font
        color: field.placeholderTextColor
    }
}
