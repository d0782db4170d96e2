import QtQuick

// The small light box of tooltips and data tips.
Rectangle {
    implicitWidth: 40
    implicitHeight: 24
    radius: Theme.radiusSmall + 2
    color: Theme.text

    Shadow {
        spread: 6
    }
}
