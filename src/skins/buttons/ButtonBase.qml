import QtQuick
import QtQuick.Templates as T
import Tessarune.Controls

// What all push and toggle buttons share: an icon and a label, centred on a rounded rectangle.
T.Button {
    id: button

    property string iconName
    property real iconSize: Theme.iconSize - 4
    property color chromeColor: Theme.neutralChrome
    property color fillColor: "transparent"
    property color borderColor: "transparent"
    property color labelColor: Theme.text
    property color iconColor: labelColor
    property real radius: Theme.radius
    property int alignment: Qt.AlignHCenter
    property bool mayElide: false
    // A finger on the button is the only pointer over it that a touch screen knows.
    readonly property bool over: enabled && (hovered || down)

    implicitWidth: Math.max(Theme.touchSize, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touchSize, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: text === "" ? 0 : Theme.gap
    spacing: Theme.gapSmall
    hoverEnabled: true
    opacity: enabled ? 1 : Theme.disabledOpacity
    font.family: Theme.fontFamily
    font.pixelSize: Theme.strongFont.pixelSize
    font.weight: Theme.strongFont.weight

    background: Rectangle {
        radius: button.radius
        color: Theme.tinted(button.fillColor, button.chromeColor)
        border.width: button.borderColor.a > 0 ? 1 : 0
        border.color: Theme.tinted(button.borderColor, button.chromeColor)

        FocusRing {
            visible: button.visualFocus
            radius: button.radius + 3
        }
    }

    contentItem: Item {
        id: face

        readonly property real iconRoom: !glyph.visible ? 0 : glyph.width + (button.text === "" ? 0 : button.spacing)

        implicitWidth: iconRoom + Math.ceil(label.implicitWidth)
        implicitHeight: Math.max(label.implicitHeight, button.iconName === "" ? 0 : glyph.height)

        Icon {
            id: glyph

            x: button.alignment === Qt.AlignLeft ? 0 : Math.max(0, Math.round((face.width - face.implicitWidth) / 2))
            anchors.verticalCenter: face.verticalCenter
            visible: name !== ""
            name: button.iconName
            size: button.iconSize
            color: button.iconColor
        }

        Label {
            id: label

            x: glyph.x + face.iconRoom
            width: face.width - x
            height: face.height
            text: button.text
            font: button.font
            color: button.labelColor
            mayElide: button.mayElide
        }
    }
}
