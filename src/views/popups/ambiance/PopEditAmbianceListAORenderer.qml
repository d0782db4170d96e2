import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// One style of an ambiance: its picture and name, its share, and its filters from left to right.
Rectangle {
    id: row

    required property int index
    required property AmbianceLinePresenter presenter
    // The columns are laid out for the smallest screen, and share what a wider one adds.
    readonly property real stretch: Math.max(1, width / 980)

    implicitHeight: 180
    radius: Theme.radiusMedium
    color: Theme.panel

    Component.onCompleted: presenter.askForFilters()
    ListView.onReused: presenter.askForFilters()
    // Or what is typed next would go to the line that this row shows next.
    ListView.onPooled: nameField.focus = false

    RowLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: Math.floor(12 * row.stretch)

        ColumnLayout {
            spacing: Theme.gapSmall

            PictureFrame {
                objectName: "bmp"
                Layout.fillWidth: true
                Layout.fillHeight: true
                radius: Theme.radius
                source: row.presenter.picture
                iconName: "ico_genres"
            }
            RowLayout {
                Layout.fillHeight: false
                spacing: Theme.gapTiny

                TextInputSkin {
                    id: nameField
                    objectName: "ti_label"
                    Layout.fillWidth: true
                    placeholderText: qsTrId("all_name")
                    text: row.presenter.label
                    onTextEdited: row.presenter.label = text
                }
                IconButton {
                    objectName: "bp_delete"
                    iconName: "trash21x21"
                    iconSize: 20
                    iconColor: Theme.danger
                    tip: qsTrId("ambiance_remove_style")
                    onClicked: row.presenter.remove()
                }
            }
        }

        AmbianceShare {
            Layout.fillWidth: false
            Layout.fillHeight: true
            Layout.preferredWidth: Math.floor(80 * row.stretch)
            presenter: row.presenter
        }

        Divider {
            vertical: true
        }

        TempoFilter {
            Layout.fillWidth: false
            Layout.preferredWidth: Math.floor(104 * row.stretch)
            boxes: row.presenter.boxes
        }

        EnsembleFilter {
            Layout.fillWidth: false
            Layout.preferredWidth: Math.floor(128 * row.stretch)
            boxes: row.presenter.boxes

            HitFilter {
                boxes: row.presenter.boxes
            }
        }

        SexFilter {
            Layout.fillWidth: false
            Layout.preferredWidth: Math.floor(128 * row.stretch)
            boxes: row.presenter.boxes

            ButtonBorderSkin {
                objectName: "bp_sous_genres"
                Layout.fillWidth: true
                horizontalPadding: Theme.gapTiny
                font.pixelSize: 14
                text: qsTrId("ambiance_genres") + (row.presenter.genreCount > 0 ? " · " + row.presenter.genreCount : "")
                labelColor: row.presenter.genreCount > 0 ? Theme.accent : Theme.text
                onClicked: row.presenter.chooseGenres()
            }
        }

        FilterGroup {
            Layout.fillWidth: false
            Layout.fillHeight: true
            Layout.preferredWidth: Math.floor(92 * row.stretch)
            title: qsTrId("filter_languages")

            ListCtrl {
                id: languages

                readonly property int roomForEach: height / Math.max(1, count)

                objectName: "lst_langues"
                Layout.fillWidth: true
                Layout.fillHeight: true
                interactive: contentHeight > height
                model: row.presenter.languages
                delegate: MobileListRenderer {
                    height: Math.max(implicitHeight, Math.min(Theme.touchSize, languages.roomForEach))
                    bottomInset: 2
                    bottomPadding: 2
                    fillColor: Theme.raised
                }
            }
        }

        Loader {
            objectName: "grp_years"
            Layout.preferredWidth: Math.min(160, Math.floor(138 * row.stretch))
            Layout.fillHeight: true
            active: row.presenter.hasOffer
            sourceComponent: FilterYearView {
                presenter: row.presenter.years
            }
        }
    }
}
