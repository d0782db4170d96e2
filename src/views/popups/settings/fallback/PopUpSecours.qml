import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

SmallWindow {
    id: popup

    required property PopUpSecoursPresenter presenter
    readonly property int count: presenter.choice.labels.length

    host: presenter
    title: qsTrId("params_secours")
    boxWidth: 600
    boxHeight: 700
    veilColor: "#80000000"

    backdrop: FrostedGlass {
        objectName: "blur"
        anchors.fill: parent
        Component.onCompleted: frost(popup.presenter.behind)
    }

    Paragraph {
        text: popup.count > 0 ? qsTrId("params_secours_hint") : qsTrId("params_secours_none")
    }
    ScrollPane {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Row {
            id: columns
            Layout.fillWidth: true
            Layout.preferredWidth: 1

            FallbackColumn {
                width: columns.width / 2
                presenter: popup.presenter.choice
                end: Math.floor(popup.count / 2)
            }
            FallbackColumn {
                width: columns.width / 2
                presenter: popup.presenter.choice
                first: Math.floor(popup.count / 2)
                end: popup.count
            }
        }
    }
    RowLayout {
        Layout.alignment: Qt.AlignRight
        Layout.fillWidth: false
        Layout.fillHeight: false
        spacing: Theme.gapSmall

        ButtonBorderSkin {
            objectName: "bp_cancel"
            text: qsTrId("alert_cancel")
            onClicked: popup.presenter.dismiss()
        }
        ButtonValidSkin {
            objectName: "bp_valide"
            Layout.minimumWidth: 112
            text: qsTrId("alert_ok")
            onClicked: popup.presenter.ev_clic_valide()
        }
    }
}
