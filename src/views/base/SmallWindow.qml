import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// A box with a title and a close control, over a veil. Its children are laid out from top to bottom. It is centred,
// placed at the touch that opened it, or put where `position` says.
FocusScope {
    id: frame

    required property WindowPresenter host
    property alias title: heading.text
    default property alias content: column.data
    // Without a title the content starts at the top, beside the close control.
    property bool titled: true
    property bool modal: true
    // Lies under the veil.
    property alias backdrop: backdropArea.data
    property alias veilColor: veil.color
    property alias closeEnabled: closer.enabled
    property alias closeVisible: closer.visible
    // Icon buttons of the whole window, beside its close control.
    property alias tools: tools.data
    property real padding: Theme.gap
    property real cornerRadius: Theme.radiusLarge
    property bool bordered: true
    property real boxWidth: 300
    property real boxHeight: column.anchors.topMargin + column.implicitHeight + padding
    property bool atTouch: false
    property real bottomMargin: 20
    property point position: atTouch ? host.placeAtTouch(Qt.size(box.width, box.height), Qt.size(width, height), bottomMargin)
                                     : Qt.point((width - box.width) / 2, (height - box.height) / 2)

    anchors.fill: parent

    Item {
        id: backdropArea
        anchors.fill: parent
    }

    Surface {
        id: veil
        anchors.fill: parent
        visible: frame.modal
        color: Theme.scrim
    }

    Surface {
        id: box
        objectName: "box"
        x: Math.round(frame.position.x)
        y: Math.round(frame.position.y)
        width: Math.min(frame.boxWidth, frame.width - 20)
        height: Math.min(frame.boxHeight, frame.height - 20)
        focus: true

        background: WindowBox {
            radius: frame.cornerRadius
            border.width: frame.bordered ? 1 : 0
        }

        RowLayout {
            id: titleBar
            x: Theme.gap
            width: parent.width - Theme.gap - Theme.gapSmall
            height: Math.max(Theme.rowHeight, heading.implicitHeight + Theme.gap)
            spacing: 0

            Label {
                id: heading
                objectName: "lbl_title"
                Layout.fillWidth: true
                font: Theme.headingFont
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }
            Row {
                id: tools
            }
            IconButton {
                id: closer
                objectName: "grp_close"
                iconName: "ico_close"
                iconSize: Theme.iconSizeSmall
                onClicked: frame.host.dismiss()
            }
        }

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: frame.padding
            anchors.topMargin: frame.titled ? titleBar.height : frame.padding
            anchors.rightMargin: frame.titled ? frame.padding : Theme.touchSize + Theme.gap
            spacing: 12
        }
    }
}
