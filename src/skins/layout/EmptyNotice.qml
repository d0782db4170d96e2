import QtQuick
import Tessarune.Controls

// Says, in the middle of the room that it is given, why there is nothing to show.
Item {
    id: notice

    property alias iconName: icon.name
    property alias text: message.text

    implicitWidth: 320
    implicitHeight: column.implicitHeight + 2 * Theme.gap

    Column {
        id: column

        anchors.centerIn: notice
        width: Math.min(420, notice.width - 2 * Theme.gap)
        spacing: 12

        Icon {
            id: icon

            anchors.horizontalCenter: column.horizontalCenter
            visible: name !== ""
            size: 48
            color: Theme.outline
        }

        Paragraph {
            id: message

            width: column.width
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
