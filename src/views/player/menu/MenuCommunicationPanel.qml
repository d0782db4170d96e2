import QtQuick.Layouts
import Tessarune.Views

// The panel of the side menu's communication section.
ColumnLayout {
    id: panel

    required property LeftMenuPresenter presenter

    spacing: 0

    MenuEntry {
        objectName: "grp_comm_annonces"
        minor: true
        text: qsTrId("menu_announcements")
        iconName: "communication"
        visible: panel.presenter.hasAnnouncements
        onClicked: panel.presenter.editAnnouncements()
    }
    MenuEntry {
        objectName: "grp_comm_messages"
        minor: true
        text: qsTrId("menu_fixed_messages")
        iconName: "microphone"
        visible: panel.presenter.hasMessages
        onClicked: panel.presenter.editMessages()
    }
    MenuEntry {
        objectName: "grp_comm_calendar"
        minor: true
        text: qsTrId("menu_calendar")
        iconName: "calendrier"
        onClicked: panel.presenter.showCalendar()
    }
}
