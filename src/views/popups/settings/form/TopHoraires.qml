import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// One box for each hour of the day: in one row, or in two where one would make them too narrow for a finger.
Grid {
    id: row

    required property ShopHoursPresenter presenter

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    columns: width >= 24 * Theme.touchSize ? 24 : 12
    rowSpacing: 2

    Repeater {
        model: row.presenter.hourLabels

        CheckboxGridCellSkin {
            required property int index
            required property string modelData

            objectName: "cb" + index
            width: Math.floor(row.width / row.columns)
            text: modelData
            checkable: false
            checked: row.presenter.tops[index] === "1"
            onClicked: row.presenter.toggleTop(index)
        }
    }
}
