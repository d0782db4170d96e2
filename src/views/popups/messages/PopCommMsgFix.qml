import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

WeekSchedule {
    id: tab

    required property PopCommMsgFixPresenter presenter

    groups: presenter.groups
    days: presenter.days
    rows: presenter.timetable.rows
    iconName: "listemessages46x46"
    emptyText: qsTrId("msgfix_empty")
    addText: qsTrId("msgfix_add_row")
    onAddGroupRequested: presenter.addGroup()
    onAddRowRequested: presenter.timetable.add()

    groupDelegate: MsgfixListGroupesRenderer {
        presenter: tab.presenter
    }
    rowDelegate: MsgfixListItemsRenderer {
        presenter: tab.presenter.timetable
    }

    ButtonSkin {
        objectName: "grp_upload_message"
        visible: tab.presenter.mayUpload
        iconName: "uploadico30x30"
        text: qsTrId("msgfix_upload")
        onClicked: tab.presenter.upload()
    }
    ButtonSkin {
        objectName: "grp_manage_messages"
        visible: tab.presenter.mayUpload
        iconName: "listemessages46x46"
        text: qsTrId("msgfix_manage")
        onClicked: tab.presenter.manageRecordings()
    }
    // Keeps the add control at the right.
    Item {
        Layout.fillWidth: true
    }

    Connections {
        target: tab.presenter.timetable

        function onRowPlaced(row: int) {
            tab.reveal(row)
        }
    }
}
