import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// What describes the RuZizi being edited: its picture, name and play mode, and what its tracks add up to.
Panel {
    id: sheet

    required property PopRuziziEditPresenter presenter

    rightPadding: padding - Theme.scrollBarSize

    ScrollPane {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 12

        PictureChoice {
            Layout.fillWidth: true
            presenter: sheet.presenter.picture
        }
        TextInputSkin {
            id: nameField
            objectName: "ti_label"
            Layout.fillWidth: true
            endRoom: Theme.touchSize
            placeholderText: qsTrId("all_name")
            text: sheet.presenter.name
            onTextEdited: sheet.presenter.name = text

            IconButton {
                objectName: "bp_edit"
                anchors.right: nameField.right
                focusPolicy: Qt.NoFocus
                iconName: "editpencil24x24"
                iconSize: Theme.iconSizeSmall
                iconColor: Theme.textMuted
                Accessible.name: qsTrId("all_edit")
                onClicked: nameField.forceActiveFocus()
            }
        }
        PlayModeButton {
            Layout.fillWidth: true
            shuffle: sheet.presenter.shuffle
            onClicked: sheet.presenter.shuffle = !shuffle
        }

        Column {
            Layout.topMargin: Theme.gapTiny
            spacing: Theme.gapTiny

            Label {
                objectName: "lbl_info_duree"
                visible: sheet.presenter.tracks.loaded
                text: qsTrId("ruzizi_duree_totale") + sheet.presenter.tracks.duration
            }
            Label {
                objectName: "lbl_cree"
                visible: sheet.presenter.created !== ""
                text: qsTrId("ruzizi_create_date") + sheet.presenter.created
                font.pixelSize: 14
                color: Theme.textMuted
            }
        }

        Flow {
            id: styles
            objectName: "lst_genres"
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            Repeater {
                model: sheet.presenter.tracks.styles

                Pill {
                    id: chip

                    required property string modelData

                    width: Math.min(styles.width, Math.ceil(styleLabel.implicitWidth) + Theme.gapLarge)
                    height: 28
                    fillColor: Theme.raised

                    Label {
                        id: styleLabel
                        x: 12
                        width: chip.width - Theme.gapLarge
                        height: chip.height
                        text: chip.modelData
                        font: Theme.captionFont
                        color: Theme.textMuted
                    }
                }
            }
        }
    }
}
