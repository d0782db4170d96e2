import QtQuick
import QtQuick.Layouts
import Tessarune.Views

CreationWindow {
    id: popup

    required property PopRuziziAddPlaylistPresenter presenter

    host: presenter
    title: qsTrId("all_add_ruzizi")

    PlayModeButton {
        Layout.fillWidth: true
        shuffle: popup.presenter.shuffle
        onClicked: popup.presenter.shuffle = !shuffle
    }
}
