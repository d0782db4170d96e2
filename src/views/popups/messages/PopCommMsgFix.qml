import QtQuick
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

    Connections {
        target: tab.presenter.timetable

        function onRowPlaced(row: int) {
            tab.reveal(row)
        }
    }
}
