import QtQuick
import Tessarune.Views

// The settings window. It covers the whole application and shows one page at a time.
EditorFrame {
    id: popup

    required property PopUpParamsPresenter presenter

    host: presenter
    // The two controls of its frame that close it without saving, as every full-screen window shows them.
    backArrow: true
    leavesTransportBar: false
    iconName: "ico_settings"
    title: qsTrId("params_title")

    SettingsForm {
        anchors.fill: parent
        visible: popup.presenter.state === PopUpParamsPresenter.Normal
        presenter: popup.presenter
    }
    Loader {
        anchors.centerIn: parent
        active: popup.presenter.state === PopUpParamsPresenter.Pass
        sourceComponent: PinKeypad {
            presenter: popup.presenter.manager
            onCancelled: popup.presenter.showForm()
        }
    }
    Loader {
        anchors.centerIn: parent
        width: parent.width
        height: Math.min(implicitHeight, parent.height)
        active: popup.presenter.state === PopUpParamsPresenter.Admin
        sourceComponent: RightsPage {
            presenter: popup.presenter.manager
            onCancelled: popup.presenter.showForm()
        }
    }
    Loader {
        anchors.fill: parent
        active: popup.presenter.accountCopy !== null
        visible: popup.presenter.state === PopUpParamsPresenter.AccountCopy
        sourceComponent: AccountCopyTool {
            presenter: popup.presenter.accountCopy
        }
    }
}
