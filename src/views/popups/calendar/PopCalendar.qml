import QtQuick
import Tessarune.Controls
import Tessarune.Views

EditorFrame {
    id: popup

    required property PopCalendarPresenter presenter

    host: presenter
    title: qsTrId("cal_title")
    iconName: "calendrier"
    // Its two home controls, as every full-screen editor shows them; a close control apart would read as another way
    // out.
    backArrow: true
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
