import QtQuick
import QtQuick.Templates as T
import Tessarune.Controls
import Tessarune.Views

// A style of the music finder. Its name stands under the picture, which may not bear it or may not load.
T.ItemDelegate {
    id: tile

    required property int index
    required property string name
    required property string picture

    implicitWidth: 144
    implicitHeight: 88
    focusPolicy: Qt.ClickFocus

    PictureFrame {
        id: frame
        objectName: "bmp"
        width: tile.width
        height: 64
        radius: Theme.radius
        source: tile.picture
        iconName: "ico_genres"
        opacity: tile.highlighted || tile.Pointer.over ? 1 : 0.33
    }
    Rectangle {
        objectName: "highlight"
        anchors.fill: frame
        visible: tile.highlighted
        radius: Theme.radius
        color: "transparent"
        border.width: 3
        border.color: Theme.accent
    }
    Label {
        anchors.fill: parent
        anchors.topMargin: frame.height
        horizontalAlignment: Text.AlignHCenter
        text: tile.name
        font.pixelSize: 14
        color: tile.highlighted ? Theme.accent : Theme.text
    }
}
