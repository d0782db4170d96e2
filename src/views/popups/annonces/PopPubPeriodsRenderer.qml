import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// A period of a slot. A tap on the row chooses it for deletion; each of its fields is sent as soon as it changes.
ListRow {
    id: row

    required property PopPubsPeriodsEditPresenter presenter
    required property int index
    required property var d1
    required property var d2
    required property int h1
    required property int h2
    required property int day
    property int stepperWidth
    property int dayWidth
    // Between the day's name and the end of the list: the arrow's own room.
    property int dayPadding

    // The mark has room of its own around it, and the list's scroll bar beside the day list.
    leftPadding: 0
    rightPadding: 0
    spacing: Theme.gapSmall
    fillColor: Theme.raised
    highlighted: index === presenter.selected
    onClicked: presenter.selected = index

    // The fields take most of the row: this mark gives a finger room to choose it.
    RadioButtonSkin {
        objectName: "rb_select"
        autoExclusive: false
        checkable: false
        checked: row.highlighted
        Accessible.name: qsTrId("comm_period_choose")
        onClicked: row.presenter.selected = row.index
    }
    DateField {
        objectName: "d1"
        Layout.fillWidth: true
        clearable: true
        compact: true
        placeholderText: qsTrId("groups_start")
        day: row.d1
        onEdited: day => row.presenter.setStart(row.index, day)
    }
    DateField {
        objectName: "d2"
        Layout.fillWidth: true
        clearable: true
        compact: true
        placeholderText: qsTrId("groups_end")
        day: row.d2
        onEdited: day => row.presenter.setEnd(row.index, day)
    }
    NumericStepper {
        objectName: "num1"
        Layout.preferredWidth: row.stepperWidth
        from: 0
        to: 23
        value: row.h1
        suffix: " h"
        onValueModified: row.presenter.setFromHour(row.index, value)
    }
    NumericStepper {
        objectName: "num2"
        Layout.preferredWidth: row.stepperWidth
        from: 0
        to: 23
        value: row.h2
        suffix: " h"
        onValueModified: row.presenter.setToHour(row.index, value)
    }
    DropDownListSkin {
        objectName: "ddl_day"
        Layout.preferredWidth: row.dayWidth
        rightPadding: row.dayPadding
        model: row.presenter.days
        currentIndex: row.day
        onActivated: choice => row.presenter.setDay(row.index, choice)
    }
}
