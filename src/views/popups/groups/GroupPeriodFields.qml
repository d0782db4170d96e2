import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// The first and the last day of a dated group.
RowLayout {
    id: period

    required property GroupFormPresenter presenter

    objectName: "grp_period"
    visible: !presenter.isDefault
    spacing: Theme.gapTiny
    Layout.fillWidth: false

    DateField {
        objectName: "d1"
        Layout.fillWidth: true
        clearable: true
        placeholderText: qsTrId("groups_start")
        day: period.presenter.d1
        onEdited: day => period.presenter.setStart(day)
    }
    Icon {
        name: "arrow_right"
        size: Theme.iconSizeSmall
        color: Theme.textMuted
    }
    DateField {
        objectName: "d2"
        Layout.fillWidth: true
        clearable: true
        placeholderText: qsTrId("groups_end")
        day: period.presenter.d2
        onEdited: day => period.presenter.setEnd(day)
    }
}
