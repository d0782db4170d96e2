import QtQuick

// One choice among its sibling radio buttons.
MarkedChoice {
    id: radio

    autoExclusive: true
    Accessible.role: Accessible.RadioButton

    indicator: Rectangle {
        x: radio.markPosition.x
        y: radio.markPosition.y
        implicitWidth: 24
        implicitHeight: 24
        radius: 12
        color: radio.checked ? Theme.accent : Theme.textFaint
        gradient: radio.enabled && (radio.down || radio.hovered) ? touched : null

        Gradient {
            id: touched

            GradientStop {
                position: 0
                color: radio.down ? "#AAAAAA" : "#BBBDBD"
            }
            GradientStop {
                position: 1
                color: radio.down ? "#929496" : "#9FA0A1"
            }
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: width / 2
            color: Theme.sunken
        }

        Rectangle {
            objectName: "dot"
            anchors.fill: parent
            anchors.margins: 6
            radius: width / 2
            visible: radio.checked
            color: Theme.accent
        }

        FocusRing {
            visible: radio.visualFocus
            radius: width / 2
        }
    }
}
