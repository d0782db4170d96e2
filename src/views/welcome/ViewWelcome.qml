import QtQuick
import Tessarune.Controls
import Tessarune.Views

Surface {
    id: view

    required property ViewWelcomePresenter presenter

    anchors.fill: parent

    // Until the first frame covers it.
    Icon {
        anchors.centerIn: parent
        name: "logo_stacked"
        size: 240
    }

    VideoDisplaySmooth {
        objectName: "vd"
        anchors.fill: parent
        source: view.presenter.video
        onCompleted: view.presenter.finish()
        onFailed: view.presenter.finish()
    }

    ButtonValidSkin {
        objectName: "bp_close"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gapHuge
        iconName: "arrow_right"
        text: qsTrId("welcome_start")
        onClicked: view.presenter.finish()
    }
}
