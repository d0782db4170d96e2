import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// One box for each hour of the day: in one row, or in two where one would make them too narrow for a finger.
GridLayout {
    id: row

    required property ShopHoursPresenter presenter

    columns: Window.width >= 1200 ? 24 : 12
    columnSpacing: 0
    rowSpacing: 2

    Repeater {
        model: row.presenter.hourLabels

        CheckboxGridCellSkin {
            required property int index
            required property string modelData

            objectName: "cb" + index
            Layout.fillWidth: true
            text: modelData
            checkable: false
            checked: row.presenter.tops[index] === "1"
            onClicked: row.presenter.toggleTop(index)
        }
    }
}
