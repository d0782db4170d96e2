import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// What the editors of volumes and of fixed messages share: the groups on the left; on the right the form of the group
// shown, its weekdays, and the timed rows of the day.
RowLayout {
    id: schedule

    required property GroupListPresenter groups
    required property DayBarPresenter days
    required property Rows rows
    property alias groupDelegate: groupList.delegate
    property alias rowDelegate: rowList.delegate
    property alias iconName: emptyDay.iconName
    property string emptyText
    property alias addText: adder.text
    // They stand at the start of the line that ends with the add control.
    default property alias footer: footerRow.data
    readonly property bool loaded: groups.shownIndex >= 0

    signal addGroupRequested
    signal addRowRequested

    // Does nothing for -1.
    function reveal(row: int) {
        rowList.positionViewAtIndex(row, ListView.Contain)
    }

    spacing: Theme.gap

    Panel {
        Layout.preferredWidth: Math.max(304, Math.round(schedule.parent.width / 4))
        Layout.fillHeight: true
        horizontalPadding: 12

        SectionTitle {
            Layout.leftMargin: Theme.gapTiny
            Layout.minimumHeight: Theme.touchSize
            iconName: "calendrier"
            text: qsTrId("groups_title")

            InfoTip {
                explanation: qsTrId("groups_explanation")
            }
        }
        ScrollList {
            id: groupList
            objectName: "lst_grps"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: schedule.groups.rows
            currentIndex: schedule.groups.shownIndex
        }
        ButtonSkin {
            objectName: "bp_add_group"
            Layout.fillWidth: true
            enabled: schedule.loaded
            iconName: "btn_ajouter_plus20x20"
            text: qsTrId("groups_add")
            onClicked: schedule.addGroupRequested()
        }
    }

    Panel {
        Layout.fillWidth: true
        Layout.fillHeight: true

        GroupForm {
            visible: schedule.loaded
            presenter: schedule.groups.form
        }
        DayBar {
            enabled: schedule.loaded
            presenter: schedule.days
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollList {
                id: rowList
                objectName: "lst_items"
                anchors.fill: parent
                model: schedule.rows
            }
            EmptyNotice {
                id: emptyDay
                objectName: "lbl_empty"
                anchors.fill: parent
                visible: schedule.rows.count === 0
                text: schedule.loaded ? schedule.emptyText : qsTrId("groups_not_loaded")
            }
        }
        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.gap
            enabled: schedule.loaded

            RowLayout {
                id: footerRow
                spacing: Theme.gapSmall
                Layout.fillWidth: true
            }
            ButtonValidSkin {
                id: adder
                objectName: "bp_add"
                Layout.alignment: Qt.AlignRight
                iconName: "btn_ajouter_plus20x20"
                onClicked: schedule.addRowRequested()
            }
        }
    }
}
