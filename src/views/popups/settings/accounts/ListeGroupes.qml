import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// A group of accounts, or none, and the button that edits the groups.
RowLayout {
    id: control

    required property ListeGroupesPresenter presenter

    spacing: Theme.gapSmall

    DropDownListSkin {
        objectName: "lst"
        Layout.fillWidth: true
        model: control.presenter.labels
        currentIndex: control.presenter.index
        placeholderText: qsTrId("params_choose")
        onActivated: index => control.presenter.choose(index)
    }
    IconButton {
        objectName: "bp_edit_groups"
        visible: control.presenter.editable
        iconName: "editpencil24x24"
        tip: qsTrId("account_groups_edit")
        onClicked: control.presenter.edit()
    }
}
