import QtQuick
import Tessarune.Controls
import Tessarune.Views

// The boxes of the fallback folders from `first` up to, but not including, `end`.
Column {
    id: column

    required property FallbackChoicePresenter presenter
    property int first
    property int end

    spacing: Theme.gapSmall

    Repeater {
        model: column.end - column.first

        CheckBoxSkin {
            required property int index
            readonly property int folder: column.first + index

            objectName: "cb" + folder
            width: column.width
            text: column.presenter.labels[folder]
            enabled: checked || !column.presenter.full
            checkable: false
            checked: column.presenter.ticked[folder]
            onClicked: column.presenter.toggle(folder)
        }
    }
}
