import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

SmallWindow {
    id: popup

    required property PopUpForgetCredentialsPresenter presenter

    host: presenter
    title: qsTrId("login_lost_title")
    boxWidth: 600
    boxHeight: 250
    veilColor: "#66000000"

    backdrop: FrostedGlass {
        objectName: "blur"
        anchors.fill: parent
        Component.onCompleted: frost(popup.presenter.behind)
    }

    Paragraph {
        text: qsTrId("login_lost_info")
    }
    TextInputSkin {
        objectName: "ti_email"
        Layout.fillWidth: true
        focus: true
        placeholderText: qsTrId("login_email")
        inputMethodHints: Qt.ImhEmailCharactersOnly
        onTextEdited: popup.presenter.email = text
        onAccepted: popup.presenter.send()
    }
    RowLayout {
        Layout.alignment: Qt.AlignRight | Qt.AlignBottom
        Layout.fillWidth: false
        spacing: 12

        ButtonBorderSkin {
            objectName: "bp_cancel"
            text: qsTrId("alert_cancel")
            onClicked: popup.presenter.dismiss()
        }
        ButtonValidSkin {
            objectName: "bp_save"
            iconName: "mail54x47"
            text: qsTrId("login_send")
            onClicked: popup.presenter.send()
        }
    }
}
