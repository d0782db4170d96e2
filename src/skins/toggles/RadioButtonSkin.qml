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
        gradient: Gradient {
            GradientStop {
                position: 0
                color: radio.down ? "#AAAAAA" : radio.hovered ? "#BBBDBD" : radio.checked ? Theme.accent : "#989596"
            }
            GradientStop {
                position: 1
                color: radio.down ? "#929496" : radio.hovered ? "#9FA0A1" : radio.checked ? "#E8A400" : "#807D7E"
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
