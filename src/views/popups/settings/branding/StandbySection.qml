import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

SettingsSection {
    id: section

    required property StandbyLookPresenter presenter
    property alias logo: preview.logo
    readonly property real labelWidth: 128

    title: qsTrId("params_veille")
    iconName: "standby"
    hint: qsTrId("params_veille_hint")

    RowLayout {
        spacing: Theme.gapTiny

        StandbyPreview {
            id: preview
            presenter: section.presenter
        }
        VScrubBar {
            objectName: "vsl_inactive_position"
            implicitHeight: preview.implicitHeight
            stepSize: 0.01
            showDataTip: false
            playedColor: "transparent"
            value: 1 - section.presenter.position
            onMoved: section.presenter.position = 1 - value
            onChangeEnded: section.presenter.store()
        }
        ColumnLayout {
            Layout.leftMargin: 12
            Layout.alignment: Qt.AlignTop
            spacing: 12

            FormRow {
                label: qsTrId("params_veille_band")
                labelWidth: section.labelWidth

                CustomColorPicker {
                    objectName: "cp_bg"
                    selectedColor: section.presenter.overlayColor
                    onChange: color => section.presenter.overlayColor = color
                }
                Item {
                    Layout.fillWidth: true
                }
            }
            FormRow {
                label: qsTrId("params_veille_opacity")
                labelWidth: section.labelWidth

                ScrubBarWhiteSkin {
                    objectName: "hsl_alpha_color"
                    Layout.fillWidth: true
                    stepSize: 0.01
                    dataTipText: Math.round(100 * value) + " %"
                    value: section.presenter.overlayOpacity
                    onMoved: section.presenter.overlayOpacity = value
                    onChangeEnded: section.presenter.store()
                }
            }
            FormRow {
                label: qsTrId("params_veille_text")
                labelWidth: section.labelWidth

                CustomColorPicker {
                    objectName: "cp_font"
                    selectedColor: section.presenter.textColor
                    onChange: color => section.presenter.textColor = color
                }
                Item {
                    Layout.fillWidth: true
                }
            }
            FormRow {
                label: qsTrId("params_veille_shown")
                labelWidth: section.labelWidth

                CheckBoxSkin {
                    objectName: "cb_inactive_heure_en"
                    Layout.fillWidth: true
                    text: qsTrId("params_veille_time")
                    checked: section.presenter.showsTime
                    onToggled: section.presenter.showsTime = checked
                }
                CheckBoxSkin {
                    objectName: "cb_inactive_date_en"
                    Layout.fillWidth: true
                    text: qsTrId("params_veille_date")
                    checked: section.presenter.showsDate
                    onToggled: section.presenter.showsDate = checked
                }
                CheckBoxSkin {
                    objectName: "cb_inactive_titre_en"
                    Layout.fillWidth: true
                    text: qsTrId("params_veille_title")
                    checked: section.presenter.showsTitle
                    onToggled: section.presenter.showsTitle = checked
                }
            }
            FormRow {
                label: qsTrId("params_veille_pictures")
                labelWidth: section.labelWidth

                ListRow {
                    objectName: "grp_perso_bg_folder"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    rightPadding: Theme.gapTiny
                    fillColor: Theme.raised
                    onClicked: section.presenter.chooseFolder()

                    Icon {
                        name: "folder14x14"
                        color: Theme.textMuted
                    }
                    Paragraph {
                        visible: !folder.visible
                        text: qsTrId("params_veille_no_folder")
                    }
                    Label {
                        id: folder
                        objectName: "lbl_perso_bg_folder"
                        Layout.fillWidth: true
                        visible: text !== ""
                        text: section.presenter.pictureFolder
                        elide: Text.ElideLeft
                    }
                    IconButton {
                        objectName: "bp_delete"
                        visible: folder.visible
                        iconName: "trash21x21"
                        tip: qsTrId("all_delete")
                        onClicked: section.presenter.clearFolder()
                    }
                }
            }
        }
    }
}
