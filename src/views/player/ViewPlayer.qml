import QtQuick
import Tessarune.Controls
import Tessarune.Views

Surface {
    id: view

    required property ViewPlayerPresenter presenter

    anchors.fill: parent

    Item {
        id: home

        width: view.width
        height: view.height - Theme.transportBarHeight
        visible: !view.presenter.covered

        LeftMenu {
            id: menu

            objectName: "LeftMenu"
            width: 256
            height: home.height
            presenter: view.presenter.menu
        }

        PlayerInformation {
            id: information

            objectName: "PlayerInformation"
            x: menu.width
            width: home.width - x
            compact: view.width < 1200 || view.height < 720
            presenter: view.presenter.information
        }

        MainContent {
            objectName: "MainContent"
            x: information.x
            y: information.height
            width: information.width
            height: home.height - y
            presenter: view.presenter.content
        }
    }

    PlayerControl {
        objectName: "PlayerControl"
        y: home.height
        width: view.width
        height: Theme.transportBarHeight
        presenter: view.presenter.control
    }
}
