import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// The first page of the settings window.
SettingsPage {
    id: form

    required property PopUpParamsPresenter presenter

    RowLayout {
        spacing: Theme.gap

        AccountSection {
            presenter: form.presenter.account
        }
        DeviceSection {
            presenter: form.presenter
        }
    }
    RowLayout {
        spacing: Theme.gap

        OpeningHoursSection {
            presenter: form.presenter.hours
        }
        FallbackSection {
            objectName: "grp_secours"
            visible: form.presenter.offersFallback
            presenter: form.presenter.fallback
        }
    }
    SettingsSection {
        title: qsTrId("params_tops")
        iconName: "ico_sound"
        hint: qsTrId("params_tops_hint")

        TopHoraires {
            objectName: "tops"
            presenter: form.presenter.hours
        }
    }
    LogosSection {
        objectName: "grp_logo_interface"
        visible: form.presenter.offersLogos
        presenter: form.presenter.logos
    }
    StandbySection {
        objectName: "grp_veille"
        visible: form.presenter.offersStandby
        presenter: form.presenter.standby
        logo: form.presenter.logos.standbyLogo
    }

    buttons: [
        ButtonSkin {
            objectName: "grp_admin"
            iconName: "ico_lock_closed"
            text: qsTrId("params_manager")
            onClicked: form.presenter.showKeypad()
        },
        ButtonSkin {
            objectName: "grp_account_copy"
            visible: form.presenter.offersAccountCopy
            iconName: "copyuser108x134"
            text: qsTrId("params_account_copy")
            onClicked: form.presenter.showAccountCopy()
        },
        Item {
            Layout.fillWidth: true
        },
        ButtonBorderSkin {
            objectName: "bp_cancel"
            text: qsTrId("alert_cancel")
            onClicked: form.presenter.dismiss()
        },
        ButtonValidSkin {
            objectName: "bp_save"
            Layout.minimumWidth: 144
            text: qsTrId("all_save")
            onClicked: form.presenter.ev_clic_save()
        }
    ]
}
