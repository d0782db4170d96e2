import QtQuick
import Tessarune.Controls

HBrowserRadioCard {
    id: card

    required property bool topList

    badge: Rectangle {
        objectName: "ico_toplist"
        x: 6
        y: 10
        width: 64
        height: 22
        radius: 6
        visible: card.topList
        color: Theme.ground

        Icon {
            anchors.centerIn: parent
            name: "top100_91x38"
            size: 28
        }
    }
}
