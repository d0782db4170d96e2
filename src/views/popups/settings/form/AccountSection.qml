import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

SettingsSection {
    id: section

    required property AccountSectionPresenter presenter
    readonly property real labelWidth: 128

    title: qsTrId("params_account")
    iconName: "user"
    hint: qsTrId("params_account_hint")

    FormRow {
        visible: accounts.count > 0
        label: qsTrId("params_accounts")
        labelWidth: section.labelWidth

        DropDownListSkin {
            id: accounts
            objectName: "ddl_comptes"
            Layout.fillWidth: true
            model: section.presenter.accounts
            currentIndex: section.presenter.account
            placeholderText: qsTrId("params_choose")
            onActivated: index => section.presenter.chooseAccount(index)
        }
    }
    FormRow {
        label: qsTrId("all_login")
        labelWidth: section.labelWidth

        TextInputSkin {
            objectName: "_ti_login"
            Layout.fillWidth: true
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            text: section.presenter.login
            onTextEdited: section.presenter.login = text
        }
    }
    FormRow {
        label: qsTrId("all_password")
        labelWidth: section.labelWidth

        PasswordInputField {
            objectName: "_ti_pass"
            Layout.fillWidth: true
            revealName: "grp_mask"
            input: section.presenter.password
        }
    }
    FormRow {
        objectName: "grp_activity"
        visible: section.presenter.offersActivity
        label: qsTrId("params_activity")
        labelWidth: section.labelWidth

        DropDownListSkin {
            objectName: "_ddl_activity"
            Layout.fillWidth: true
            model: section.presenter.activities
            currentIndex: section.presenter.activity
            placeholderText: qsTrId("params_choose")
            onActivated: index => section.presenter.activity = index
        }
    }
}
