import QtQuick
import QtQuick.Templates as T
import Tessarune.Controls
import Tessarune.Views

// A style that a tap adds to the ambiance. It bears its name, for the picture may not, or may not load.
T.AbstractButton {
    id: tile

    required property int index
    required property string name
    required property string picture

    implicitWidth: 130
    implicitHeight: 67
    focusPolicy: Qt.ClickFocus
    Accessible.name: name

    contentItem: PictureFrame {
        objectName: "bmp"
        radius: Theme.radius
        source: tile.picture

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            gradient: Gradient {
                GradientStop { position: 0.3; color: "transparent" }
                GradientStop { position: 1; color: Theme.scrim }
            }
        }
        Label {
            x: Theme.gapSmall
            y: tile.height - height - Theme.gapTiny
            width: tile.width - 2 * x
            text: tile.name
            font.pixelSize: 14
            font.weight: Theme.strongFont.weight
        }
        PictureBadge {
            iconName: "ico_add"
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
