import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

SmallWindow {
    id: popup

    required property PopVolumesPresenter presenter

    host: presenter
    titled: false
    boxWidth: 500
    boxHeight: 120
    position: Qt.point(width - boxWidth - 10, height - boxHeight - 10)

    GridLayout {
        columns: 4
        rowSpacing: 0
        columnSpacing: 12

        Icon {
            name: "microphone"
            color: Theme.message
        }
        Label {
            text: qsTrId("mixer_messages")
        }
        VolumeMessageScrubBarSkin {
            objectName: "slide_vol_msgs"
            Layout.fillWidth: true
            stepSize: 0.01
            thumbOnlyWhenOver: true
            value: popup.presenter.messages
            onMoved: popup.presenter.messages = value
            onChangeEnded: popup.presenter.save()
        }
        Label {
            objectName: "lbl_vol_msgs"
            Layout.preferredWidth: 30
            horizontalAlignment: Text.AlignRight
            font: Theme.strongFont
            text: Math.round(popup.presenter.messages * 100)
        }

        Icon {
            name: "communication"
            color: Theme.announcement
        }
        Label {
            text: qsTrId("mixer_advertisements")
        }
        VolumeAnnonceScrubBarSkin {
            objectName: "slide_vol_pubs"
            Layout.fillWidth: true
            stepSize: 0.01
            thumbOnlyWhenOver: true
            value: popup.presenter.pubs
            onMoved: popup.presenter.pubs = value
            onChangeEnded: popup.presenter.save()
        }
        Label {
            objectName: "lbl_vol_pubs"
            Layout.preferredWidth: 30
            horizontalAlignment: Text.AlignRight
            font: Theme.strongFont
            text: Math.round(popup.presenter.pubs * 100)
        }
    }
}
