import QtQuick
import Tessarune.Controls
import Tessarune.Views

// A still miniature of the standby screen.
Item {
    id: preview

    required property StandbyLookPresenter presenter
    property alias logo: logo.source

    implicitWidth: 448
    implicitHeight: 280

    Icon {
        objectName: "bmp_see_bg"
        anchors.fill: preview
        name: "standby_sample"
    }
    Picture {
        id: logo
        objectName: "bmp_see_logo"
        x: Theme.gap
        y: preview.presenter.position < 0.3 ? preview.height - height - Theme.gap : Theme.gap
        width: 128
        height: 48
        crop: false
    }
    Item {
        id: block
        objectName: "see_block"
        y: Math.round(preview.presenter.position * (preview.height - height))
        width: preview.width
        height: 80

        Rectangle {
            objectName: "see_overlay_color"
            anchors.fill: block
            color: preview.presenter.overlayColor
            opacity: preview.presenter.overlayOpacity
        }
        Column {
            x: Theme.gapLarge
            anchors.verticalCenter: block.verticalCenter

            Label {
                objectName: "see_heure"
                visible: preview.presenter.showsTime
                text: preview.presenter.time
                font: Theme.displayFont
                color: preview.presenter.textColor
            }
            Label {
                objectName: "see_date"
                visible: preview.presenter.showsDate
                text: preview.presenter.date
                font: Theme.captionFont
                color: preview.presenter.textColor
            }
        }
        Icon {
            objectName: "see_titre"
            anchors.right: block.right
            anchors.rightMargin: Theme.gapLarge
            anchors.verticalCenter: block.verticalCenter
            visible: preview.presenter.showsTitle
            name: "standby_track"
            size: 48
            color: preview.presenter.textColor
        }
    }
}
