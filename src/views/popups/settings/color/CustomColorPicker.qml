import QtQuick
import Tessarune.Controls
import Tessarune.Views

// A swatch of the chosen colour, which opens a pop-up to pick another.
ColorPickerBase {
    id: picker

    implicitWidth: 104
    implicitHeight: Theme.touchSize
    onVisibleChanged: closePopUp()

    ButtonBorderSkin {
        objectName: "grp_color"
        anchors.fill: picker
        borderColor: picker.opened ? Theme.accent : Theme.outline
        onClicked: picker.open()

        Rectangle {
            x: 6
            y: 6
            width: picker.width - Theme.touchSize
            height: picker.height - 12
            radius: Theme.radiusSmall
            color: picker.selectedColor
            border.color: Theme.outline
        }
        Icon {
            x: picker.width - width - 10
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron_down"
            size: Theme.iconSizeSmall
            color: Theme.textMuted
        }
    }

    Loader {
        active: picker.opened
        sourceComponent: ColorPopup {
            owner: picker
        }
    }
}
