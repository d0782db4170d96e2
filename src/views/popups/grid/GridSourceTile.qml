import QtQuick
import QtQuick.Templates as T
import Tessarune.Controls
import Tessarune.Views

// A source of music that a tap adds to the programme.
T.ItemDelegate {
    id: tile

    required property int index
    required property string name
    required property string picture
    property PopGridAddElementPresenter sources
    // Then the name is written only while the picture is missing.
    property bool pictureCarriesName: false

    width: 140
    height: 75
    focusPolicy: Qt.ClickFocus
    opacity: down ? 0.7 : 1
    Accessible.name: name
    onClicked: sources.add(index)

    contentItem: PictureFrame {
        id: frame
        source: tile.picture
        radius: Theme.radius

        Rectangle {
            anchors.bottom: frame.bottom
            width: frame.width
            height: 44
            radius: Theme.radius
            visible: !tile.pictureCarriesName || !frame.ready
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 0.6; color: Theme.scrim }
            }

            Label {
                objectName: "lbl_name"
                anchors.fill: parent
                anchors.margins: 6
                anchors.leftMargin: Theme.gapSmall
                verticalAlignment: Text.AlignBottom
                text: tile.name
                font.pixelSize: 14
                font.weight: Font.Medium
            }
        }
        PictureBadge {
            width: 24
            iconName: "btn_ajouter_plus20x20"
        }
    }
}
