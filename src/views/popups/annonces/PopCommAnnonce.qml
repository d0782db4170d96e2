import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// The announcement, jingle and advertisement slots of the account, each with its plays an hour and its periods.
Panel {
    id: tab

    required property PopCommAnnoncePresenter presenter

    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap

        SectionTitle {
            Layout.fillWidth: true
            Layout.minimumHeight: Theme.touchSize
            iconName: "ico_annonce_volume"
            text: qsTrId("comm_slots_title")

            InfoTip {
                explanation: qsTrId("comm_slots_explanation")
            }
        }
        ButtonSkin {
            objectName: "grp_upload_annonce"
            visible: tab.presenter.mayUpload
            iconName: "uploadico30x30"
            text: qsTrId("comm_upload_annonce")
            onClicked: tab.presenter.upload()
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ScrollList {
            objectName: "lst_items"
            anchors.fill: parent
            model: tab.presenter.rows
            delegate: PubListItemsRenderer {
                presenter: tab.presenter
            }
        }
        EmptyNotice {
            objectName: "lbl_empty"
            anchors.fill: parent
            iconName: "ico_annonce_volume"
            visible: tab.presenter.rows.count === 0
            text: tab.presenter.loaded ? qsTrId("comm_slots_empty") : qsTrId("groups_not_loaded")
        }
    }
}
