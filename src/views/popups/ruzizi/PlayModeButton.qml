import QtQuick
import Tessarune.Controls

// Shows whether a RuZizi plays in order or shuffled; a tap asks for the other.
ButtonBase {
    id: button

    property bool shuffle: false

    objectName: "grp_mode"
    horizontalPadding: 12
    fillColor: over ? Theme.hover : Theme.raised
    Accessible.name: modeLabel.text

    contentItem: Item {
        Icon {
            objectName: "grp_position"
            anchors.verticalCenter: parent.verticalCenter
            visible: !button.shuffle
            name: "ico_ruzizi_continu"
            color: Theme.accent
        }
        Icon {
            objectName: "grp_shuffle"
            anchors.verticalCenter: parent.verticalCenter
            visible: button.shuffle
            name: "ico_shuffleon"
            color: Theme.accent
        }
        Label {
            id: modeLabel
            objectName: "lbl_mode"
            anchors.fill: parent
            anchors.leftMargin: Theme.iconSize + 12
            anchors.rightMargin: swap.width + Theme.gapSmall
            text: button.shuffle ? qsTrId("ruzizi_mode_shuffle") : qsTrId("ruzizi_mode_position")
        }
        Label {
            id: swap
            anchors.right: parent.right
            height: parent.height
            text: qsTrId("ruzizi_mode_change")
            font: Theme.captionFont
            color: Theme.textMuted
        }
    }
}
