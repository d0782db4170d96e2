import QtQuick

// The well in which text is typed.
Rectangle {
    property bool active: false
    property bool borderVisible: true
    property color borderColor: Theme.outline

    radius: Theme.radius
    color: Theme.sunken
    border.width: borderVisible || active ? 1 : 0
    border.color: active ? Theme.accent : borderColor
}
