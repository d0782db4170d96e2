import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

CreationWindow {
    id: popup

    required property PopAmbianceAddPresenter presenter

    host: presenter
    title: presenter.isNew ? qsTrId("all_add_ambiances") : qsTrId("ambiance_edit")
    saveText: presenter.isNew ? qsTrId("all_creer") : qsTrId("all_save")
    bottomMargin: presenter.bottomMargin

    TextAreaSkin {
        objectName: "ta_description"
        Layout.fillWidth: true
        Layout.preferredHeight: 88
        placeholderText: qsTrId("all_description")
        text: popup.presenter.description
        onTextChanged: popup.presenter.description = text
    }

    RowLayout {
        visible: popup.presenter.track !== ""
        spacing: 12

        Icon {
            name: "genererambiance"
            color: Theme.accent
        }
        ColumnLayout {
            spacing: 2

            Paragraph {
                text: qsTrId("all_ambiance_from_title")
                font: Theme.captionFont
            }
            Label {
                objectName: "lbl_track"
                Layout.fillWidth: true
                text: popup.presenter.track
                font.pixelSize: 14
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }
        }
    }
}
