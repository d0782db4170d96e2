import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// Sends an MP3 file of the device to the web server under a name, then registers it with the service.
SmallWindow {
    id: popup

    required property UploadPresenter presenter

    host: presenter
    boxWidth: 680
    boxHeight: 210
    closeEnabled: !presenter.busy

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gapSmall

        IconButton {
            objectName: "bp_browse"
            enabled: !popup.presenter.busy
            iconName: "Parcourir60x60"
            iconSize: Theme.iconSizeLarge
            tip: qsTrId("up_browse")
            onClicked: popup.presenter.browse()
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.gapTiny

            TextInputSkin {
                objectName: "ti_name"
                Layout.fillWidth: true
                enabled: !popup.presenter.busy
                placeholderText: qsTrId("all_name")
                text: popup.presenter.name
                onTextEdited: popup.presenter.name = text
            }
            Label {
                objectName: "lbl_file"
                Layout.fillWidth: true
                mayElide: true
                text: popup.presenter.fileName === "" ? qsTrId("up_no_file") : popup.presenter.fileName
                color: Theme.textMuted
                font: Theme.captionFont
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        PBarSkin {
            objectName: "pbar"
            Layout.fillWidth: true
            value: popup.presenter.progress
        }
        Label {
            objectName: "lbl_progress"
            text: popup.presenter.progressText
            color: Theme.textMuted
            font: Theme.captionFont
        }
        ButtonValidSkin {
            objectName: "bp_save"
            enabled: !popup.presenter.busy
            iconName: "uploadico30x30"
            text: qsTrId("up_send")
            onClicked: popup.presenter.save()
        }
    }
}
