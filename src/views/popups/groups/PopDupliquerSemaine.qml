import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

SmallWindow {
    id: popup

    required property PopDupliquerSemainePresenter presenter

    host: presenter
    title: qsTrId("groups_copy_title").arg(presenter.sourceLabel)
    boxWidth: 400

    Paragraph {
        text: qsTrId("groups_copy_hint")
    }
    CheckBoxSkin {
        objectName: "cb_semaine"
        Layout.fillWidth: true
        text: qsTrId("groups_whole_week")
        checkable: false
        checked: popup.presenter.wholeWeek
        onClicked: popup.presenter.toggleWholeWeek()
    }
    Divider {}
    GridLayout {
        flow: GridLayout.TopToBottom
        rows: 4
        rowSpacing: 0

        Repeater {
            model: 7

            CheckBoxSkin {
                required property int index
                readonly property var day: popup.presenter.days[index]

                objectName: day.name
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: day.label
                enabled: !day.isSource
                checkable: false
                checked: day.ticked
                onClicked: popup.presenter.toggleDay(index)
            }
        }
    }
    ButtonValidSkin {
        objectName: "bp_save"
        Layout.fillWidth: true
        iconName: "dupliquer30x30"
        text: qsTrId("all_copier")
        onClicked: popup.presenter.save()
    }
}
