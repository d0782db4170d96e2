import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// The weekdays of an editor, and the control that copies the one shown. Short of room, it shortens its texts.
Item {
    id: bar

    required property DayBarPresenter presenter

    implicitWidth: 480
    implicitHeight: 48
    Layout.fillWidth: true

    Rectangle {
        anchors.fill: days
        radius: Theme.radius
        color: Theme.sunken
    }
    GridButtonBarSkin {
        id: days
        objectName: "ddl_jours"
        width: bar.width - copier.width - Theme.gapSmall
        height: bar.height
        model: width < 690 ? bar.presenter.shortLabels : bar.presenter.labels
        currentIndex: bar.presenter.index
        onActivated: index => bar.presenter.index = index

        middleButton: GridBarButtonSkin {
            id: day
            horizontalPadding: Theme.gapSmall

            Pill {
                anchors.horizontalCenter: day.horizontalCenter
                anchors.bottom: day.bottom
                width: day.width - 2 * Theme.gapSmall
                height: 3
                visible: day.checked
                fillColor: Theme.accent
            }
        }
    }
    ButtonSkin {
        id: copier
        objectName: "bp_dupliquer"
        anchors.right: bar.right
        height: bar.height
        iconName: "dupliquer30x30"
        text: bar.width < 600 ? "" : qsTrId("groups_copy_day")
        Accessible.name: qsTrId("groups_copy_day")
        onClicked: bar.presenter.copyRequested()
    }
}
