import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// An account to copy to: kept once the service has found its login active.
SettingsPage {
    id: form

    required property AccountCopyToolPresenter presenter
    readonly property real labelWidth: 128

    maximumWidth: 720

    SettingsSection {
        Layout.fillHeight: false
        title: form.presenter.state === AccountCopyToolPresenter.AccountAdd ? qsTrId("copy_form_add")
                                                                             : qsTrId("copy_form_change")
        iconName: "user"
        hint: qsTrId("copy_form_hint")

        FormRow {
            label: qsTrId("all_name")
            labelWidth: form.labelWidth

            TextInputSkin {
                objectName: "ti_label"
                Layout.fillWidth: true
                text: form.presenter.label
                onTextEdited: form.presenter.label = text
            }
        }
        FormRow {
            label: qsTrId("all_login")
            labelWidth: form.labelWidth

            TextInputSkin {
                objectName: "ti_login"
                Layout.fillWidth: true
                inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                text: form.presenter.login
                onTextEdited: form.presenter.login = text
            }
        }
        FormRow {
            label: qsTrId("all_password")
            labelWidth: form.labelWidth

            PasswordInputField {
                objectName: "ti_pass"
                Layout.fillWidth: true
                input: form.presenter.password
            }
        }
        FormRow {
            label: qsTrId("copy_group")
            labelWidth: form.labelWidth

            ListeGroupes {
                objectName: "lst_groupe"
                Layout.fillWidth: true
                presenter: form.presenter.group
            }
        }
    }

    buttons: [
        Item {
            Layout.fillWidth: true
        },
        ButtonBorderSkin {
            objectName: "bp_form_cancel"
            text: qsTrId("alert_cancel")
            onClicked: form.presenter.ev_cancel()
        },
        ButtonValidSkin {
            objectName: "bp_form_valide"
            Layout.minimumWidth: 144
            text: qsTrId("params_confirm")
            onClicked: form.presenter.ev_valide()
        }
    ]
}
