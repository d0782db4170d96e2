import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

Surface {
    id: view

    required property ViewLoginPresenter presenter

    anchors.fill: parent

    ColumnLayout {
        anchors.centerIn: parent
        width: 360

        TextInputSkin {
            objectName: "ti_login"
            Layout.fillWidth: true
            text: view.presenter.login
            onTextEdited: view.presenter.login = text
        }
        PasswordField {
            objectName: "ti_password"
            Layout.fillWidth: true
            text: view.presenter.password
            onTextEdited: view.presenter.password = text
        }
        ButtonConnexionSkin {
            objectName: "bp_connect"
            Layout.fillWidth: true
            text: qsTrId("alert_ok")
            onClicked: view.presenter.logIn()
        }
    }
}
