import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessarune.Controls
import Tessarune.Views

Rectangle {
    id: menu

    required property LeftMenuPresenter presenter
    // On the smallest screen the logo and the gaps give up what an open section needs, so that with the update
    // entry shown too, the entries below it stay in sight.
    readonly property bool compact: height < 640
    // What the five lines of the menu leave to the panel of the open section.
    readonly property real panelRoom: entries.height - 5 * Theme.touchSize - 4 * lines.spacing - Theme.gapTiny

    color: Theme.sunken

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        anchors.rightMargin: 0
        spacing: menu.compact ? Theme.gapTiny : 12

        Item {
            Layout.fillWidth: true
            Layout.rightMargin: 12
            Layout.preferredHeight: menu.compact ? 36 : 100

            Icon {
                anchors.centerIn: parent
                visible: !logo.ready
                name: "logo_word"
                size: 28
            }
            Picture {
                id: logo

                objectName: "logo"
                anchors.fill: parent
                crop: false
                radius: Theme.radius
                source: menu.presenter.logo
                onFailed: httpStatus => menu.presenter.logoFailed(httpStatus)
            }
        }

        ButtonRechercherSkin {
            objectName: "grp_rechercher"
            Layout.fillWidth: true
            Layout.rightMargin: 12
            leftPadding: 14
            spacing: 14
            text: qsTrId("menu_find_music")
            enabled: menu.presenter.mayFind
            onClicked: menu.presenter.findMusic()
        }

        Flickable {
            id: entries

            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: lines.height
            clip: true
            pixelAligned: true
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds

            T.ScrollBar.vertical: VScrollBarSkin {}

            Column {
                id: lines

                width: entries.width - Theme.scrollBarSize
                spacing: menu.compact ? 0 : Theme.gapTiny

                MenuSection {
                    presenter: menu.presenter
                    name: "ruzizi"
                    headerName: "grp_ruzizi"
                    title: qsTrId("menu_ruzizi")
                    iconName: "ico_playlist"
                    visible: presenter.hasRuzizis

                    MenuListPanel {
                        objectName: "grp_ruzizi_add"
                        listName: "lst_ruzizi"
                        rows: menu.presenter.ruzizis
                        room: menu.panelRoom
                        delegate: HomeListRuziziRenderer { onClicked: menu.presenter.editRuzizi(index) }
                        addText: qsTrId("all_add_ruzizi")
                        onAddClicked: menu.presenter.addRuzizi()
                    }
                }

                MenuSection {
                    presenter: menu.presenter
                    name: "ambiance"
                    headerName: "grp_ambiance"
                    title: qsTrId("menu_ambiance")
                    iconName: "ambiances"
                    visible: presenter.hasAmbiances

                    MenuListPanel {
                        objectName: "grp_ambiance_add"
                        listName: "lst_ambiance"
                        rows: menu.presenter.ambiances
                        room: menu.panelRoom
                        delegate: HomeListAmbianceRenderer { onClicked: menu.presenter.editAmbiance(index) }
                        addText: qsTrId("all_add_ambiances")
                        onAddClicked: menu.presenter.addAmbiance()
                    }
                }

                MenuSection {
                    presenter: menu.presenter
                    name: "programmes"
                    headerName: "grp_grid"
                    title: qsTrId("all_mes_programmes")
                    iconName: "ico_programmation"
                    visible: presenter.hasGrids

                    MenuListPanel {
                        objectName: "grp_grid_add"
                        listName: "lst_grids"
                        rows: menu.presenter.grids
                        room: menu.panelRoom
                        delegate: HomeListGridsRenderer { onClicked: menu.presenter.editGrid(index) }
                        addText: qsTrId("all_add_programmes")
                        onAddClicked: menu.presenter.addGrid()
                    }
                }

                MenuSection {
                    presenter: menu.presenter
                    name: "communication"
                    headerName: "grp_comm"
                    title: qsTrId("menu_communication")
                    iconName: "ico_communication"
                    visible: presenter.hasAnnouncements || presenter.hasMessages

                    MenuCommunicationPanel {
                        objectName: "grp_communication_menu"
                        presenter: menu.presenter
                    }
                }

                MenuEntry {
                    objectName: "grp_volumes_prg"
                    width: parent.width
                    text: qsTrId("menu_volume_schedule")
                    iconName: "volon"
                    visible: menu.presenter.hasVolumes
                    enabled: !menu.presenter.fallback
                    onClicked: menu.presenter.editVolumes()
                }
            }
        }

        ButtonBase {
            objectName: "grp_update_available"
            Layout.fillWidth: true
            Layout.rightMargin: 12
            visible: menu.presenter.updateAvailable
            text: qsTrId("menu_update_available")
            iconName: "download"
            horizontalPadding: Theme.gapSmall
            labelColor: Theme.accent
            fillColor: Theme.accentWash
            borderColor: Theme.accentDim
            onClicked: menu.presenter.update()
        }
    }
}
