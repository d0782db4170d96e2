// Every skin, resting, selected and disabled.
RowLayout {
    id: gallery

    readonly property var days: ["Monday", "Tuesday", "Wednesday", "Thursday"]
    readonly property var hours: Array.from({length: 24}, (_, hour) => String(hour).padStart(2, "0"))

    // One skin in its three states. `select` puts the second into its selected or filled state.
    component Sample: RowLayout {
        id: sample

        property string name
        property string resting
        property string selected
        property bool stacked: false

        Label {
            Layout.preferredWidth: 200
            Layout.minimumHeight: 32
            text: sample.name
            font: Theme.captionFont
            color: Theme.textFaint
        }
        GridLayout {
            id: cells
            columns: sample.stacked ? 1 : 3
            columnSpacing: Theme.gap
            Component.onCompleted: {
                for (const state of ["", sample.selected, sample.selected + "\nenabled: false"]) {
                    Qt.createQmlObject(`import QtQuick; import Tessarune.Controls; Item {
                        implicitWidth: ${sample.stacked ? 548 : 172}; implicitHeight: children[0].height
                        ${sample.name} { ${sample.resting}\n${state} } }`, cells)
                }
            }
        }
    }
    component Sheet: ColumnLayout { Layout.alignment: Qt.AlignTop; Layout.margins: Theme.gap; spacing: Theme.gap }
    component Group: Panel { Layout.fillWidth: true; spacing: Theme.gapSmall }

    spacing: 0

    Sheet {
        Group {
            title: "Buttons"
            Sample { name: "ButtonValidSkin"; resting: 'text: "Save"; iconName: "check"'; selected: "down: enabled" }
            Sample { name: "ButtonSkin"; resting: 'text: "Duplicate"'; selected: "down: enabled" }
            Sample { name: "ButtonBorderSkin"; resting: 'text: "Cancel"' }
            Sample { name: "DangerButton"; resting: 'text: "Delete"; iconName: "trash21x21"'; selected: "down: enabled" }
            Sample { name: "ButtonConnexionSkin"; resting: 'text: "Log in"'; selected: "down: enabled" }
            Sample { name: "ButtonRechercherSkin"; resting: 'text: "Find music"; width: 172' }
            Sample { name: "ButtonCircleSkin"; resting: 'iconName: "ico_play"' }
            Sample { name: "ButtonCodeskin"; resting: 'text: "7"' }
            Sample { name: "ButtonAlertSkin"; resting: 'text: "Yes"'; selected: "highlighted: true" }
            Sample { name: "IconButton"; resting: 'iconName: "ico_shuffleon"'; selected: "checked: true" }
        }
        Group {
            title: "Toggles"
            Sample { name: "TButtonSkin"; resting: 'text: "Genres"; iconName: "ico_genres"'; selected: "checked: true" }
            Sample { name: "CheckBoxSkin"; resting: 'text: "Hits only"'; selected: "checked: true" }
            Sample { name: "RadioButtonSkin"; resting: 'text: "Centred"'; selected: "checked: true" }
            Sample { name: "CheckboxGridCellSkin"; resting: 'text: "14"'; selected: "checked: true" }
            Sample { name: "CheckBoxBlacklistSkin"; selected: "checked: true" }
        }
        Group {
            title: "Button bars"
            Repeater {
                model: ["ButtonBarSkin", "GridButtonBarSkin", "AnnoncesButtonBarSkin"]
                Sample { name: modelData; stacked: true; resting: "model: gallery.days"; selected: "currentIndex: 2" }
            }
        }
    }

    Sheet {
        Group {
            title: "Fields"
            Repeater {
                model: ["TextInputSkin", "TextInputSquareSkin", "TextInputHomeFilterSkin", "TextInputHomeFilter2Skin",
                    "SearchField", "PasswordField"]
                Sample { name: modelData; resting: 'width: 172; placeholderText: "Name"'; selected: 'text: "Café jazz"' }
            }
            Sample {
                name: "TextAreaSkin"
                resting: 'width: 172; height: 80; placeholderText: "Comment"'
                selected: 'text: "Soft music in the morning, then something livelier for the afternoon."'
            }
            Sample {
                name: "DropDownListSkin"
                resting: 'width: 172; model: gallery.days; placeholderText: "Day"'
                selected: "currentIndex: 1"
            }
            Sample { name: "ComboBoxSkin"; resting: "model: gallery.hours"; selected: "currentIndex: 9" }
        }
        Group {
            title: "Sliders and bars"
            Sample { name: "PlayerScrubBarSkin"; resting: "width: 172"; selected: "value: 0.3; loadedRangeEnd: 0.7" }
            Repeater {
                model: ["VolumeScrubBarSkin", "VolumeMessageScrubBarSkin", "VolumeAnnonceScrubBarSkin", "ScrubBarWhiteSkin"]
                Sample { name: modelData; resting: "width: 172"; selected: "value: 0.7" }
            }
            Sample { name: "PBarSkin"; resting: "width: 172"; selected: "value: 60" }
            Sample { name: "HScrollBarSkin"; resting: "width: 172"; selected: "size: 0.4; position: 0.2" }
            Sample { name: "VScrollBarSkin"; resting: "height: 110"; selected: "size: 0.4; position: 0.2" }
        }
        Group {
            title: "Lists"
            Repeater {
                model: ["ListSousGenresSkin", "ListLanguesSkin", "ListAmbianceObjectsSkin"]
                Sample {
                    name: modelData
                    resting: `width: 172; height: 112; model: gallery.days; delegate: ListRow {
                        height: Theme.touchSize; highlighted: ListView.isCurrentItem
                        fillColor: ListView.view.inset ? Theme.sunken : Theme.raised; Label { text: modelData } }`
                    selected: "currentIndex: 1"
                }
            }
            Sample {
                name: "ListPictureSelectorSkin"
                resting: `id: grid; width: 172; height: 96; minimumCellWidth: 80; model: 8; delegate: Rectangle {
                    width: grid.cellWidth - 8; height: grid.cellHeight - 8; radius: 4; color: Qt.hsla(index / 8, .3, .4, 1)
                    border.width: GridView.isCurrentItem ? 2 : 0; border.color: Theme.accent }`
                selected: "currentIndex: 1"
            }
        }
    }

    Sheet {
        Layout.preferredWidth: 520
        Layout.fillWidth: false

        MyAlertSkin {
            Layout.fillWidth: true
            text: "Delete the playlist “Saturday morning”?"
            buttons: [AlertPresenter.Yes, AlertPresenter.No]
            defaultButton: AlertPresenter.Yes
        }
        MyAlertSkin {
            Layout.fillWidth: true
            iconName: "warning"
            title: "Error"
            text: "The service cannot be reached. The music goes on from this tablet."
        }
        Group {
            title: "Opening hours"
            iconName: "calendrier"
            FormRow { label: "Shop name"; TextInputSkin { Layout.fillWidth: true; text: "Maison Léa" } }
            FormRow {
                label: "Opens at"
                ComboBoxSkin { model: gallery.hours; currentIndex: 9 }
                Label { text: ":" }
                ComboBoxSkin { model: gallery.hours; currentIndex: 15 }
                InfoTip { objectName: "info"; explanation: "The music stops outside these hours." }
            }
            Divider {}
            Paragraph { text: "The time signal plays at the hours that are ticked." }
            Row { Repeater { model: 11; CheckboxGridCellSkin { text: index + 7; checked: index > 2 && index < 9 } } }
        }
        ScrollList {
            Layout.fillWidth: true
            Layout.preferredHeight: 210
            model: 12
            delegate: ListRow {
                highlighted: index === 1
                Icon { name: "music_note"; color: Theme.textMuted }
                Label { Layout.fillWidth: true; text: "Track " + (index + 1) }
                IconButton { iconName: "trash21x21"; iconColor: Theme.textMuted }
            }
        }
        Group { EmptyNotice { Layout.fillWidth: true; iconName: "search"; text: "Nothing matches this search." } }
        Group {
            SectionTitle { text: "Type"; DropDownListSkin { objectName: "open"; model: gallery.days; currentIndex: 1 } }
            Repeater {
                model: ["displayFont", "titleFont", "headingFont", "strongFont", "bodyFont", "captionFont"]
                Label { text: modelData; font: Theme[modelData] }
            }
            RowLayout {
                Label { Layout.fillWidth: true; text: "10:42"; font.family: Theme.digitsFamily; font.pixelSize: 32 }
                Spinner {}
            }
        }
    }
}
