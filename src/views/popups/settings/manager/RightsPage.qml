import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// The page on which the manager chooses what the shop's staff may use.
SettingsPage {
    id: page

    required property ManagerPresenter presenter

    signal cancelled

    objectName: "rights"
    maximumWidth: 992

    SettingsSection {
        title: qsTrId("params_rights")
        iconName: "ico_lock_closed"
        hint: qsTrId("params_rights_hint")

        CheckBoxSkin {
            objectName: "cb_all"
            text: qsTrId("params_right_all")
            font.weight: Theme.strongFont.weight
            checkable: false
            checked: page.presenter.all
            onClicked: page.presenter.ev_change_cb_all()
        }
        Divider {}
        GridLayout {
            flow: GridLayout.TopToBottom
            rows: 4
            rowSpacing: Theme.gapTiny
            columnSpacing: Theme.gap

            Repeater {
                model: [
                    {name: "cb_mode_basic_sug", flag: "mode_basic_sug_en", key: QT_TRID_NOOP("params_right_suggestions")},
                    {name: "cb_genre", flag: "radio_genres_en", key: QT_TRID_NOOP("params_right_genres")},
                    {name: "cb_mode_basic_ruzizi", flag: "mode_basic_ruzizi_en", key: QT_TRID_NOOP("all_ruzizi")},
                    {name: "cb_mode_basic_amb", flag: "mode_basic_amb_en", key: QT_TRID_NOOP("all_ambiances")},
                    {name: "cb_mode_grid", flag: "mode_grid_en", key: QT_TRID_NOOP("params_right_grids")},
                    {name: "cb_favoris", flag: "favoris_en", key: QT_TRID_NOOP("params_right_favourites")},
                    {name: "cb_player", flag: "player_en", key: QT_TRID_NOOP("params_right_player")},
                    {name: "cb_mode_web", flag: "mode_web_en", key: QT_TRID_NOOP("params_right_web")},
                    {name: "cb_recherche", flag: "recherche_en", key: QT_TRID_NOOP("params_right_search")},
                    {name: "cb_msg_fix", flag: "msg_fix_en", key: QT_TRID_NOOP("params_right_messages")},
                    {name: "cb_annonces", flag: "msg_annonces_en", key: QT_TRID_NOOP("params_right_announcements")},
                    {name: "cb_vol_manager", flag: "vol_manager_en", key: QT_TRID_NOOP("params_right_volumes")}
                ]

                RightBox {
                    required property var modelData

                    objectName: modelData.name
                    Layout.preferredWidth: 1
                    presenter: page.presenter
                    flag: modelData.flag
                    text: qsTrId(modelData.key)
                }
            }
        }
    }
    Panel {
        Layout.fillWidth: true

        RowLayout {
            spacing: 12

            RightBox {
                objectName: "cb_basic_params"
                Layout.fillWidth: false
                Layout.preferredWidth: (page.maximumWidth - 2 * Theme.gap) / 3 - Theme.gapSmall
                presenter: page.presenter
                flag: "basic_params_en"
                text: qsTrId("params_right_settings")
            }
            Icon {
                name: "warning"
            }
            Paragraph {
                text: qsTrId("params_right_settings_hint")
            }
        }
    }

    buttons: [
        Item {
            Layout.fillWidth: true
        },
        ButtonBorderSkin {
            objectName: "bp_admin_cancel"
            text: qsTrId("alert_cancel")
            onClicked: page.cancelled()
        },
        ButtonValidSkin {
            objectName: "bp_admin_valide"
            Layout.minimumWidth: 144
            text: qsTrId("all_save")
            onClicked: page.presenter.ev_clic_admin_valide()
        }
    ]
}
