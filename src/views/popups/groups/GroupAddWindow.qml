import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// Asks for the name and the period of a new group.
SmallWindow {
    id: popup

    required property GroupAddPresenter presenter
    property string saveText: qsTrId("all_creer")

    host: presenter
    boxWidth: 448

    TextInputSkin {
        objectName: "ti_label"
        Layout.fillWidth: true
        placeholderText: qsTrId("all_name")
        text: popup.presenter.form.name
        onTextEdited: popup.presenter.form.typeName(text)
    }
    GroupPeriodFields {
        Layout.fillWidth: true
        presenter: popup.presenter.form
    }
    ButtonValidSkin {
        objectName: "bp_save"
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapTiny
        text: popup.saveText
        onClicked: popup.presenter.save()
    }
}
