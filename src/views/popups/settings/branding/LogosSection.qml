import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

SettingsSection {
    id: section

    required property LogosPresenter presenter

    title: qsTrId("params_logos")
    iconName: "picture"
    hint: qsTrId("params_logos_hint")

    RowLayout {
        spacing: Theme.gap

        LogoTile {
            objectName: "grp_logo"
            pictureName: "bmp_perso_logo"
            barName: "pbar_logo"
            presenter: section.presenter
            type: "perso_logo.jpg"
            source: section.presenter.interfaceLogo
            text: qsTrId("params_logo_interface")
            hint: qsTrId("params_logo_format").arg("JPG")
        }
        LogoTile {
            objectName: "grp_logo_veille"
            pictureName: "bmp_perso_logo_veille"
            barName: "pbar_logo_veille"
            presenter: section.presenter
            type: "perso_logo_veille.png"
            source: section.presenter.standbyLogo
            text: qsTrId("params_logo_veille")
            hint: qsTrId("params_logo_format").arg("PNG")
        }
    }
}
