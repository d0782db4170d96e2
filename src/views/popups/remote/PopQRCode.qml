import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// The remote-control application's address for this account, to scan with a phone. The rest of the screen stays
// usable while it shows.
SmallWindow {
    id: popup

    required property PopQRCodePresenter presenter

    host: presenter
    modal: false
    title: qsTrId("qrcode_title")
    boxWidth: 300
    boxHeight: 430

    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        radius: Theme.radiusMedium
        color: "white"

        QrCodeView {
            objectName: "uic"
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height)
            height: width
            image: popup.presenter.code
        }
    }
    Paragraph {
        objectName: "lbl_info"
        font: Theme.captionFont
        text: popup.presenter.remoteControlOn ? qsTrId("qrcode_info") : qsTrId("qrcode_info3")
    }
    ButtonBorderSkin {
        objectName: "bp_browser"
        Layout.fillWidth: true
        iconName: "tobrowser21x21"
        text: qsTrId("qrcode_browser")
        onClicked: popup.presenter.openInBrowser()
    }
}
