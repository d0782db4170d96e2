import QtQuick

// The box of a window or of an alert, raised from the screen by a wide shadow.
Rectangle {
    id: box

    radius: Theme.radiusLarge
    color: Theme.panel
    border.width: 1
    border.color: Theme.line

    Shadow {
        radius: box.radius
        spread: Theme.gapLarge
    }
}
