import QtQuick
import QtQuick.Templates as T
import Tessarune.Controls

// An area through which no touch, click or wheel reaches what lies beneath. A touch on it ends the edit of a field.
T.Pane {
    id: surface

    property color color: Theme.ground

    wheelEnabled: true
    hoverEnabled: true
    focusPolicy: Qt.ClickFocus

    background: Rectangle {
        color: surface.color
    }
}
