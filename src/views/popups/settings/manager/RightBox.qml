import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// The box of one feature right.
CheckBoxSkin {
    required property ManagerPresenter presenter
    // The right's name in `AdminParamsItem`.
    required property string flag

    Layout.fillWidth: true
    checkable: false
    checked: presenter.rights[flag]
    onClicked: presenter.toggle(flag)
}
