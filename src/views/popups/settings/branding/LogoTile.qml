import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessarune.Controls
import Tessarune.Views

// One logo: a tap anywhere chooses its file, the bin deletes it.
T.ItemDelegate {
    id: tile

    required property LogosPresenter presenter
    // The logo's file on the web server.
    required property string type
    property alias source: picture.source
    property alias hint: formats.text
    property alias pictureName: picture.objectName
    property alias barName: bar.objectName

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: Theme.gapSmall
    hoverEnabled: true
    onClicked: presenter.ev_open_selector(type)

    background: Rectangle {
        radius: Theme.radiusMedium
        color: tile.down || tile.hovered ? Theme.hover : Theme.raised
    }
    contentItem: RowLayout {
        spacing: Theme.gap

        Rectangle {
            implicitWidth: 160
            implicitHeight: 96
            radius: Theme.radius
            color: Theme.sunken

            Icon {
                anchors.centerIn: parent
                visible: !picture.ready
                name: "uploadimageiconne62x48"
                size: 40
                color: Theme.textFaint
            }
            Picture {
                id: picture
                anchors.fill: parent
                anchors.margins: Theme.gapSmall
                crop: false
            }
        }
        ColumnLayout {
            spacing: Theme.gapTiny

            Paragraph {
                text: tile.text
                font: Theme.strongFont
                color: Theme.text
            }
            Paragraph {
                id: formats
                font: Theme.captionFont
            }
            PBarSkin {
                id: bar
                Layout.fillWidth: true
                visible: tile.presenter.sending === tile.type
                value: tile.presenter.progress
            }
        }
        IconButton {
            objectName: "bp_delete"
            iconName: "trash21x21"
            tip: qsTrId("all_delete")
            onClicked: tile.presenter.ev_upload_delete(tile.type)
        }
    }
}
