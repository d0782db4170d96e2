import QtQuick
import Tessarune.Controls
import Tessarune.Views

Surface {
    id: view

    required property ViewWelcomePresenter presenter

    anchors.fill: parent

    ButtonValidSkin {
        objectName: "bp_close"
        anchors.centerIn: parent
        text: qsTrId("alert_ok")
        onClicked: view.presenter.finish()
    }
}
