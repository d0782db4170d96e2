import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

EditorFrame {
    id: popup

    required property PopCalendarPresenter presenter

    host: presenter
    title: qsTrId("cal_title")
    iconName: "calendrier"
    leavesTransportBar: false

    tools: [
        ButtonSkin {
            objectName: "bp_previous"
            iconName: "prevbtn75x86"
            text: qsTrId("cal_previous_week")
            onClicked: popup.presenter.moveBy(-1)
        },
        ButtonSkin {
            objectName: "bp_next"
            iconName: "nextbtn75x86"
            text: qsTrId("cal_next_week")
            onClicked: popup.presenter.moveBy(1)
        },
        IconButton {
            objectName: "grp_close"
            Layout.leftMargin: Theme.gapSmall
            iconName: "ico_close"
            iconSize: Theme.iconSizeSmall
            tip: qsTrId("all_close")
            onClicked: popup.presenter.dismiss()
        }
    ]

    Component {
        id: weekCell
        CalendarDataRenderer {}
    }

    DGCalendarSkin {
        objectName: "dg"
        anchors.fill: parent
        model: popup.presenter.rows
        columns: [
            DataGridColumn {
                headerText: qsTrId("cal_first_column")
                width: Math.max(332, Math.round(popup.width * 0.28))
                itemRenderer: CalendarTitleRenderer {}
            },
            DataGridColumn { headerText: popup.presenter.weekHeaders[0]; itemRenderer: weekCell },
            DataGridColumn { headerText: popup.presenter.weekHeaders[1]; itemRenderer: weekCell },
            DataGridColumn { headerText: popup.presenter.weekHeaders[2]; itemRenderer: weekCell },
            DataGridColumn { headerText: popup.presenter.weekHeaders[3]; itemRenderer: weekCell }
        ]
    }
}
