import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

SettingsSection {
    id: section

    required property PopUpParamsPresenter presenter

    title: qsTrId("params_device")
    iconName: "settings"
    hint: qsTrId("params_device_hint")

    FormRow {
        label: qsTrId("params_language")
        labelWidth: 128

        LanguageSelector {
            presenter: section.presenter.language
        }
    }
    CheckBoxSkin {
        objectName: "cb_startAtLogin"
        Layout.fillWidth: true
        visible: section.presenter.offersStartAtLogin
        text: qsTrId("params_start_at_login")
        checkable: false
        checked: section.presenter.startAtLogin
        onClicked: section.presenter.startAtLogin = !checked
    }
    CheckBoxSkin {
        objectName: "cb_mqtt_en"
        Layout.fillWidth: true
        text: qsTrId("params_remote_control")
        checked: section.presenter.remoteControl
        onToggled: section.presenter.remoteControl = checked
    }
}
