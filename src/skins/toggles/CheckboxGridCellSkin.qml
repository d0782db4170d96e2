import QtQuick
import QtQuick.Templates as T

// One hour in a row of 24. Cells touch each other; the gap between them is drawn inside each. A programme shows
// hundreds of them at once, so a cell is only its rounded rectangle with its number in it, and makes its focus ring
// only while it has the keyboard's focus.
T.Button {
    id: cell

    property color chromeColor: Theme.neutralChrome
    // A run of hours is drawn as one bar: a joined side has neither gap nor rounded corners.
    property bool joinsPrevious: false
    property bool joinsNext: false

    implicitWidth: Theme.touchSize
    implicitHeight: Math.max(Theme.touchSize, number.implicitHeight)
    padding: 0
    leftInset: joinsPrevious ? 0 : 1
    rightInset: joinsNext ? 0 : 1
    checkable: true
    hoverEnabled: true
    opacity: enabled ? 1 : Theme.disabledOpacity
    font.family: Theme.fontFamily
    font.pixelSize: 14
    font.weight: Theme.strongFont.weight
    Accessible.role: Accessible.CheckBox

    background: Rectangle {
        id: face

        radius: Theme.radiusSmall
        color: Theme.tinted(cell.checked ? Theme.accentDim : Theme.control, cell.chromeColor)

        // The number stands in the middle of the cell, whatever its insets. It keeps its own size rather than the
        // cell's, which the row's layout sets more than once while the row is made.
        Label {
            id: number

            x: Math.max(0, Math.round((cell.width - Math.ceil(implicitWidth)) / 2) - cell.leftInset)
            y: (parent.height - implicitHeight) / 2
            elide: Text.ElideNone
            text: cell.text
            font: cell.font
            color: cell.checked ? Theme.accent : Theme.textMuted
        }
        // Squares the corners of a joined side, from behind the face.
        Rectangle {
            z: -1
            visible: cell.joinsPrevious || cell.joinsNext
            x: cell.joinsPrevious ? 0 : face.width / 2
            width: cell.joinsPrevious && cell.joinsNext ? face.width : face.width / 2
            height: face.height
            color: face.color
        }
        Loader {
            anchors.fill: parent
            active: cell.visualFocus
            sourceComponent: FocusRing {
                radius: Theme.radiusSmall + 3
            }
        }
    }
}
