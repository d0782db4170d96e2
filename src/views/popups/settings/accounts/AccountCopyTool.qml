import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessarune.Controls
import Tessarune.Views

// The account copy tool: the saved accounts on one side, what to copy to them on the other; or the form of one
// account.
Item {
    id: tool

    required property AccountCopyToolPresenter presenter

    SettingsPage {
        anchors.fill: parent
        visible: tool.presenter.state === AccountCopyToolPresenter.Transfers

        T.AbstractButton {
            objectName: "grp_header"
            Layout.fillWidth: true
            implicitHeight: Theme.touchSize
            onClicked: tool.presenter.leave()

            contentItem: RowLayout {
                spacing: Theme.gapSmall

                Icon {
                    name: "arrow_left"
                    color: Theme.textMuted
                }
                Icon {
                    name: "copyuser108x134"
                    color: Theme.accent
                }
                Label {
                    Layout.fillWidth: true
                    font: Theme.headingFont
                    text: qsTrId("params_account_copy")
                }
            }
        }
        RowLayout {
            spacing: Theme.gap

            SettingsSection {
                title: qsTrId("copy_accounts")
                iconName: "user"
                hint: qsTrId("copy_accounts_hint")
                Layout.preferredWidth: 3

                RowLayout {
                    spacing: Theme.gapSmall

                    DropDownListSkin {
                        objectName: "ddl_filtre"
                        Layout.fillWidth: true
                        model: tool.presenter.filterGroups
                        currentIndex: tool.presenter.filter
                        placeholderText: qsTrId("copy_filter")
                        onActivated: index => tool.presenter.ev_change_filtre(index)
                    }
                    ButtonBorderSkin {
                        objectName: "bp_groups"
                        iconName: "settinggroup14x14"
                        text: qsTrId("copy_groups")
                        onClicked: tool.presenter.ev_edit_groups()
                    }
                }
                CheckList {
                    objectName: "lst_accounts2"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 5 * (Theme.rowHeight + spacing)
                    spacing: Theme.gapTiny
                    model: tool.presenter.accounts
                    delegate: AccountRow {}

                    EmptyNotice {
                        anchors.fill: parent
                        visible: parent.count === 0
                        iconName: "copyuser108x134"
                        text: qsTrId("copy_no_account")
                    }
                }
                RowLayout {
                    spacing: Theme.gapSmall

                    ButtonSkin {
                        objectName: "bp_add"
                        iconName: "btn_ajouter_plus20x20"
                        text: qsTrId("copy_add")
                        onClicked: tool.presenter.ev_add()
                    }
                    ButtonBorderSkin {
                        objectName: "bp_change"
                        iconName: "editpencil24x24"
                        text: qsTrId("all_edit")
                        onClicked: tool.presenter.ev_change()
                    }
                    ButtonBorderSkin {
                        objectName: "bp_delete"
                        iconName: "trash21x21"
                        text: qsTrId("all_delete")
                        onClicked: tool.presenter.ev_delete()
                    }
                }
            }
            SettingsSection {
                title: qsTrId("copy_parts")
                iconName: "dupliquer30x30"
                hint: qsTrId("copy_parts_hint")
                Layout.preferredWidth: 2

                Repeater {
                    model: [
                        {name: "cb_ambiances", part: "ambiances", key: QT_TRID_NOOP("all_ambiances")},
                        {name: "cb_messages_fixes", part: "messages_fixes", key: QT_TRID_NOOP("params_right_messages")},
                        {name: "cb_annonces", part: "annonces", key: QT_TRID_NOOP("params_right_announcements")},
                        {name: "cb_blacklist", part: "blacklist", key: QT_TRID_NOOP("blacklist_title")},
                        {name: "cb_volumes", part: "volumes", key: QT_TRID_NOOP("params_right_volumes")}
                    ]

                    CheckBoxSkin {
                        required property var modelData

                        objectName: modelData.name
                        Layout.fillWidth: true
                        text: qsTrId(modelData.key)
                        checkable: false
                        checked: tool.presenter.parts[modelData.part]
                        onClicked: tool.presenter.togglePart(modelData.part)
                    }
                }
            }
        }

        buttons: [
            Item {
                Layout.fillWidth: true
            },
            ButtonBorderSkin {
                objectName: "bp_close"
                text: qsTrId("all_close")
                onClicked: tool.presenter.leave()
            },
            ButtonValidSkin {
                objectName: "bp_copier"
                Layout.minimumWidth: 144
                visible: tool.presenter.mayCopy
                iconName: "dupliquer30x30"
                text: qsTrId("all_copier")
                onClicked: tool.presenter.ev_copier()
            }
        ]
    }
    Loader {
        id: form
        anchors.fill: parent
        active: false
        visible: tool.presenter.state !== AccountCopyToolPresenter.Transfers
        sourceComponent: AccountForm {
            presenter: tool.presenter
        }
    }
    // The form is made the first time that it shows, and kept.
    Connections {
        target: tool.presenter
        function onStateChanged() {
            if (tool.presenter.state !== AccountCopyToolPresenter.Transfers)
                form.active = true
        }
    }
}
