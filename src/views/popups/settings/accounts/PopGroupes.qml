import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// The names of the groups of accounts. Whatever shows is stored when the window closes.
SmallWindow {
    id: popup

    required property PopGroupesPresenter presenter

    host: presenter
    title: qsTrId("account_groups_title")
    boxWidth: 500
    boxHeight: 400
    cornerRadius: 10
    bordered: false

    Paragraph {
        font: Theme.captionFont
        text: qsTrId("account_groups_hint")
    }
    DGGroupesSkin {
        id: grid
        objectName: "lst"
        Layout.fillWidth: true
        Layout.fillHeight: true
        focus: true
        model: popup.presenter.rows
        columns: DataGridColumn {
            headerText: qsTrId("all_name")
            editable: true
        }
        onEdited: (row, column, text) => popup.presenter.rename(row, text)
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gapSmall

        ButtonSkin {
            objectName: "bp_add"
            iconName: "btn_ajouter_plus20x20"
            text: qsTrId("all_add")
            onClicked: {
                popup.presenter.add()
                grid.select(grid.count - 1)
            }
        }
        ButtonBorderSkin {
            objectName: "bp_remove"
            iconName: "trash21x21"
            text: qsTrId("all_delete")
            onClicked: popup.presenter.remove(grid.selectedIndex)
        }
        Item {
            Layout.fillWidth: true
        }
        ButtonValidSkin {
            objectName: "bp_close"
            Layout.minimumWidth: 112
            text: qsTrId("all_close")
            onClicked: popup.presenter.dismiss()
        }
    }
}
