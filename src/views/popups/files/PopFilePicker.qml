import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

SmallWindow {
    id: popup

    required property PopFilePickerPresenter presenter

    host: presenter
    title: presenter.title || (presenter.wantsFolder ? qsTrId("files_choose_folder") : qsTrId("files_choose_file"))
    boxWidth: 840
    boxHeight: 600

    RowLayout {
        spacing: Theme.gap

        ScrollList {
            objectName: "lst_places"
            Layout.preferredWidth: 220
            Layout.fillHeight: true
            model: popup.presenter.places
            delegate: ListRow {
                id: place

                required property int index
                required property string label
                required property string iconName

                highlighted: index === popup.presenter.place
                onClicked: popup.presenter.openPlace(index)

                Icon {
                    name: place.iconName
                    color: place.highlighted ? Theme.accent : Theme.textMuted
                }
                Label {
                    Layout.fillWidth: true
                    text: place.label
                }
            }
        }

        Panel {
            Layout.fillWidth: true
            Layout.fillHeight: true
            padding: Theme.gapSmall
            spacing: Theme.gapSmall
            color: Theme.sunken

            RowLayout {
                Layout.fillHeight: false
                spacing: Theme.gapSmall

                IconButton {
                    objectName: "bp_up"
                    enabled: popup.presenter.canGoUp
                    iconName: "arrow_left"
                    tip: qsTrId("all_back")
                    onClicked: popup.presenter.goUp()
                }
                Label {
                    objectName: "lbl_trail"
                    Layout.fillWidth: true
                    text: popup.presenter.trail
                    font: Theme.strongFont
                    elide: Text.ElideLeft
                    onTextChanged: entries.positionViewAtBeginning()
                }
            }
            ScrollList {
                id: entries
                objectName: "lst_entries"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: count > 0
                model: popup.presenter.entries
                delegate: FileRenderer {
                    highlighted: index === popup.presenter.selected
                    onClicked: popup.presenter.openEntry(index)
                }
            }
            EmptyNotice {
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: entries.count === 0
                iconName: "folder14x14"
                text: qsTrId("files_none")
            }
        }
    }

    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gapSmall

        Paragraph {
            objectName: "lbl_filter"
            text: qsTrId("files_shown").arg(popup.presenter.filter)
        }
        ButtonBorderSkin {
            objectName: "bp_cancel"
            text: qsTrId("alert_cancel")
            onClicked: popup.presenter.dismiss()
        }
        ButtonValidSkin {
            objectName: "bp_choose"
            enabled: popup.presenter.wantsFolder || popup.presenter.selected >= 0
            text: popup.presenter.wantsFolder ? qsTrId("files_use_folder") : qsTrId("files_use_file")
            onClicked: popup.presenter.choose()
        }
    }
}
