import QtQuick
import Tessarune.Views

// The eight decades, with room at their right for the year list of one of them. Given more than its implicit size,
// that list grows, up to cells that a finger cannot miss.
Item {
    id: filter

    required property FilterYearViewPresenter presenter
    // Spreads the decades over the whole height.
    property bool spaced: false

    implicitWidth: 138
    implicitHeight: 160

    Column {
        spacing: 2

        Repeater {
            model: filter.presenter.decades

            FilterYears {
                required property FilterYearsPresenter modelData

                presenter: modelData
                width: filter.width
                height: filter.spaced ? Math.floor((filter.height - 14) / 8) : implicitHeight
                listTop: -y
                listRoom: filter.height
            }
        }
    }
}
