import QtQuick

// The box of a list or a chooser that opens over the control it belongs to.
Rectangle {
    id: box

    radius: Theme.radiusMedium
    color: Theme.raised
    border.color: Theme.outline

    Shadow {
        radius: box.radius
    }
}
