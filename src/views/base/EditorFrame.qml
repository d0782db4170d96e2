import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// The frame of a full-screen editor: the home control, a title and the editor's tools, above its content.
Surface {
    id: frame

    required property WindowPresenter host
    property alias title: heading.text
    property alias titleName: heading.objectName
    property alias iconName: glyph.name
    // Laid out from left to right, at the end of the title bar.
    property alias tools: toolRow.data
    // Placed freely in the room under the title bar.
    default property alias content: body.data
    // An arrow before the home control, which leaves too.
    property bool backArrow: false
    // False for a window that covers the transport bar too.
    property bool leavesTransportBar: true

    anchors.fill: parent
    anchors.bottomMargin: leavesTransportBar ? Theme.transportBarHeight : 0

    RowLayout {
        id: titleBar
        x: Theme.gap
        width: parent.width - 2 * Theme.gap
        height: 72
        spacing: 12

        ButtonBorderSkin {
            objectName: "bp_back"
            Layout.rightMargin: -Theme.gapTiny
            visible: frame.backArrow
            iconName: "prevbtn75x86"
            Accessible.name: qsTrId("all_back")
            onClicked: frame.host.dismiss()
        }
        ButtonBorderSkin {
            objectName: "bp_home"
            iconName: "ico_accueil"
            text: qsTrId("all_home")
            onClicked: frame.host.dismiss()
        }
        Icon {
            id: glyph
            Layout.leftMargin: 12
            visible: name !== ""
            color: Theme.accent
            size: 28
        }
        Label {
            id: heading
            objectName: "lbl_title"
            Layout.fillWidth: true
            font: Theme.titleFont
        }
        RowLayout {
            id: toolRow
            Layout.fillWidth: false
            spacing: Theme.gapSmall
        }
    }

    Item {
        id: body
        anchors.fill: parent
        anchors.margins: Theme.gap
        anchors.topMargin: titleBar.height
    }
}
