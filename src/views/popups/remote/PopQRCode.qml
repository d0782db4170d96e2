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
    // The code runs from edge to edge, as wide as the window, for the largest modules that a phone can read.
    padding: 0
    tools: IconButton {
        objectName: "bp_browser"
        iconName: "tobrowser21x21"
        iconSize: 20
        tip: qsTrId("qrcode_browser")
        onClicked: popup.presenter.openInBrowser()
    }

    QrCodeView {
        objectName: "uic"
        Layout.fillWidth: true
        Layout.preferredHeight: width
        image: popup.presenter.code
    }
    Paragraph {
        objectName: "lbl_info"
        // Below the code, with what is left of the window.
        Layout.fillHeight: true
        Layout.leftMargin: Theme.gap
        Layout.rightMargin: Theme.gap
        Layout.bottomMargin: Theme.gapSmall
        font: Theme.captionFont
        text: popup.presenter.remoteControlOn ? qsTrId("qrcode_info") : qsTrId("qrcode_info3")
    }
}
