import QtQuick
import QtQuick.Templates as T
import Tessarune.Controls

// A whole number between `from` and `to`. `valueModified` tells each step by the user; a held button repeats.
T.SpinBox {
    id: stepper

    // Shown after the number, such as " h".
    property string suffix

    implicitWidth: 2 * Theme.touchSize + 48
    implicitHeight: Theme.touchSize
    horizontalPadding: Theme.touchSize
    opacity: enabled ? 1 : Theme.disabledOpacity

    component Step: Item {
        property alias iconName: glyph.name
        property bool pressed

        width: Theme.touchSize
        height: parent.height

        Rectangle {
            anchors.fill: parent
            anchors.margins: Theme.gapTiny
            radius: Theme.radiusSmall + 2
            color: parent.pressed ? Theme.outline : parent.enabled ? Theme.control : Theme.panel
        }

        Icon {
            id: glyph

            anchors.centerIn: parent
            size: 20
            color: enabled ? Theme.text : Theme.textFaint
        }
    }

    background: FieldFrame {
        active: stepper.visualFocus
    }
    contentItem: Label {
        horizontalAlignment: Text.AlignHCenter
        text: stepper.value + stepper.suffix
    }
    down.indicator: Step {
        objectName: "down"
        iconName: "minus"
        pressed: stepper.down.pressed
    }
    up.indicator: Step {
        objectName: "up"
        x: stepper.width - width
        iconName: "btn_ajouter_plus20x20"
        pressed: stepper.up.pressed
    }
}
