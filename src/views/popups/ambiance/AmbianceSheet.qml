import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// The picture, name and description of the ambiance being edited. The fields are locked until the pencil is tapped.
RowLayout {
    id: sheet

    required property PopAmbianceEditPresenter presenter
    property bool editing: false

    objectName: "AmbianceSheet"
    spacing: 12
    onEditingChanged: Qt.callLater(nameField.forceActiveFocus)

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
                enabled: sheet.editing
                placeholderText: qsTrId("all_name")
                text: sheet.presenter.name
                onTextEdited: sheet.presenter.name = text
            }
            ButtonSkin {
                objectName: "bp_edit"
                visible: !sheet.editing
                iconName: "editpencil24x24"
                Accessible.name: qsTrId("all_edit")
                onClicked: sheet.editing = true
            }
        }
        TextInputSkin {
            objectName: "ti_info"
            Layout.fillWidth: true
            enabled: sheet.editing
            placeholderText: qsTrId("all_description")
            text: sheet.presenter.description
            onTextEdited: sheet.presenter.description = text
        }
    }
}
