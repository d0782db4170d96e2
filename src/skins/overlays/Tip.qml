import QtQuick
import QtQuick.Templates as T
import Tessarune.Controls

// The tooltip of the item in which it is declared, even a disabled one. It shows under a resting mouse or finger, and
// stays long enough to be read after the finger has gone.
T.ToolTip {
    id: tip

    readonly property bool wanted: text !== "" && parent !== null && parent.visible && parent.Pointer.over
    readonly property bool pointedAt: wanted && parent.Pointer.resting

    function follow() {
        if (pointedAt)
            open()
        else if (!visible)
            close() // Ends the delay.
    }

    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: -height - Theme.gapSmall
    z: Theme.tipLayer
    implicitWidth: Math.min(360, Math.ceil(implicitContentWidth) + leftPadding + rightPadding)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    margins: Theme.gapSmall
    horizontalPadding: 12
    verticalPadding: Theme.gapSmall
    delay: 500
    timeout: 3000 + 60 * text.length
    closePolicy: T.Popup.CloseOnPressOutsideParent
    onWantedChanged: if (!wanted) close()
    onPointedAtChanged: follow()
    Component.onCompleted: follow()

    background: Bubble {}
    contentItem: Label {
        objectName: "tip"
        text: tip.text
        wrapMode: Text.Wrap
        font.pixelSize: 14
        color: Theme.ground
    }
}
