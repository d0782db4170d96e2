import QtQuick
import QtQuick.Templates as T
import Tessarune.Controls

// An arrow button at the end of a scroll bar; it repeats while held.
T.AbstractButton {
    id: arrow

    property string iconName
    property color pressedColor
    property color chromeColor: Theme.neutralChrome

    implicitWidth: Theme.gap
    implicitHeight: Theme.gap
    autoRepeat: true
    focusPolicy: Qt.NoFocus

    background: Rectangle {
        radius: Theme.radiusSmall
        color: Theme.tinted(arrow.down ? arrow.pressedColor : Qt.rgba(0, 0, 0, 0), arrow.chromeColor)
    }
    contentItem: Icon {
        name: arrow.iconName
        color: Theme.textFaint
    }
}
