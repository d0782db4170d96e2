import QtQuick
import QtQuick.Templates as T

// A progress bar, from 0 to 100.
T.ProgressBar {
    id: bar

    to: 100
    implicitWidth: 200
    implicitHeight: 12
    padding: 3
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: Pill {
        fillColor: Theme.sunken
        border.width: 1
        border.color: Theme.outline
    }
    contentItem: Item {
        Pill {
            width: Math.round(bar.position * bar.availableWidth)
            height: bar.availableHeight
            fillColor: Theme.accent
        }
    }
}
