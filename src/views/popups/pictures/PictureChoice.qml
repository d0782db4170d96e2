import QtQuick
import QtQuick.Templates as T
import Tessarune.Controls
import Tessarune.Views

// A record's picture; a tap opens the picture selector. Given a width, it finds its height.
T.AbstractButton {
    id: button

    required property PictureChoicePresenter presenter
    readonly property alias source: picture.source

    objectName: "bmp"
    implicitWidth: 150
    implicitHeight: Math.round(width * 170 / 300)
    focusPolicy: Qt.ClickFocus
    opacity: down ? 0.8 : 1
    Accessible.name: qsTrId("pictures_change")
    onClicked: presenter.openSelector()

    contentItem: PictureFrame {
        id: picture
        source: button.presenter.source
        iconName: "picture"
        radius: button.height < 80 ? Theme.radius : Theme.radiusMedium

        PictureBadge {
            iconName: "editpencil24x24"
        }
    }
}
