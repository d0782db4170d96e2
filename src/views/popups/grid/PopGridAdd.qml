import QtQuick
import Tessarune.Views

CreationWindow {
    required property PopGridAddPresenter presenter

    host: presenter
    title: qsTrId("all_add_programmes")
}
