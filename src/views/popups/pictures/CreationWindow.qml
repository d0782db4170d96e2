import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// A picture, a name, any further fields and the save button, at the touch that asked for them.
SmallWindow {
    id: popup

    default property alias fields: furtherFields.data
    property alias saveText: saveButton.text
    readonly property CreationPresenter form: host as CreationPresenter

    atTouch: true

    content: [
        PictureChoice {
            Layout.fillWidth: true
            presenter: popup.form.picture
        },
        TextInputSkin {
            objectName: "ti_label"
            Layout.fillWidth: true
            placeholderText: qsTrId("all_name")
            text: popup.form.name
            onTextEdited: popup.form.name = text
        },
        ColumnLayout {
            id: furtherFields
            visible: children.length > 0
            spacing: 12
        },
        ButtonValidSkin {
            id: saveButton
            objectName: "bp_save"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapTiny
            text: qsTrId("all_creer")
            onClicked: popup.form.save()
        }
    ]
}
