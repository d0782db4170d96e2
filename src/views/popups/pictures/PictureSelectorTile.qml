import QtQuick
import QtQuick.Templates as T
import Tessarune.Controls
import Tessarune.Views

// One picture of the selector, framed and ticked while it is the selected one.
T.ItemDelegate {
    id: tile

    required property int index
    required property string modelData
    property PopPictureSelectorPresenter selector
    readonly property GridView list: GridView.view as GridView
    property alias iconName: picture.iconName

    objectName: "picture" + (index + 1)
    width: list.cellWidth
    height: list.cellHeight
    padding: Theme.gapTiny
    highlighted: index === selector.selectedIndex
    onClicked: selector.choose(index)

    contentItem: PictureFrame {
        id: picture
        source: tile.modelData
        radius: Theme.radius

        Rectangle {
            objectName: "mark"
            anchors.fill: parent
            visible: tile.highlighted
            radius: Theme.radius
            color: Theme.accentWash
            border.width: 3
            border.color: Theme.accent

            PictureBadge {
                iconName: "check"
                color: Theme.accent
                iconColor: Theme.textOnAccent
            }
        }
    }
}
