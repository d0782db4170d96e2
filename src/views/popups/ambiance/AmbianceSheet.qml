import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// The picture, name and description of the ambiance being edited. The fields are read-only until the pencil or one of
// them is tapped; they look as editable as they are.
RowLayout {
    id: sheet

    required property PopAmbianceEditPresenter presenter
    property bool editing: false

    function edit(field: Item) {
        editing = true
        Qt.callLater(field.forceActiveFocus)
    }

    objectName: "AmbianceSheet"
    spacing: 12

    PictureChoice {
        Layout.preferredWidth: 184
        presenter: sheet.presenter.picture
    }

    ColumnLayout {
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gapSmall

            TextInputSkin {
                id: nameField
                objectName: "ti_label"
                Layout.fillWidth: true
                readOnly: !sheet.editing
                placeholderText: qsTrId("all_name")
                text: sheet.presenter.name
                onTextEdited: sheet.presenter.name = text
                onReleased: if (readOnly) sheet.edit(nameField)
            }
            ButtonSkin {
                objectName: "bp_edit"
                visible: !sheet.editing
                iconName: "editpencil24x24"
                Accessible.name: qsTrId("all_edit")
                onClicked: sheet.edit(nameField)
            }
        }
        TextInputSkin {
            id: infoField
            objectName: "ti_info"
            Layout.fillWidth: true
            readOnly: !sheet.editing
            placeholderText: qsTrId("all_description")
            text: sheet.presenter.description
            onTextEdited: sheet.presenter.description = text
            onReleased: if (readOnly) sheet.edit(infoField)
        }
    }
}
