import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

Panel {
    id: panel

    required property PopGridAddElementPresenter presenter
    property int columns: 2
    readonly property var kinds: ({
        suggestion: {title: QT_TRID_NOOP("all_nos_suggestions"), icon: "ico_suggestions", list: "lst_suggestions",
                     tile: suggestionTile},
        ruzizi: {title: QT_TRID_NOOP("all_ruzizi"), icon: "createplaylist24x24", list: "lst_ruzizis", tile: ruziziTile},
        ambiance: {title: QT_TRID_NOOP("all_ambiances"), icon: "ambiances", list: "lst_ambiances", tile: ambianceTile},
        genre: {title: QT_TRID_NOOP("all_nos_genres"), icon: "ico_genres", list: "lst_genres", tile: genreTile}
    })
    readonly property var kind: kinds[presenter.tab]

    objectName: "PopGridAddElement"
    width: columns === 1 ? 192 : 328
    padding: columns === 1 ? Theme.gapSmall : 12
    spacing: Theme.gapSmall

    Component {
        id: suggestionTile
        GridListAddSuggestionRenderer { sources: panel.presenter }
    }
    Component {
        id: ruziziTile
        GridListAddRuZiziRenderer { sources: panel.presenter }
    }
    Component {
        id: ambianceTile
        GridListAddAmbianceRenderer { sources: panel.presenter }
    }
    Component {
        id: genreTile
        GridListAddGenreRenderer { sources: panel.presenter }
    }

    Column {
        Layout.fillWidth: true
        Layout.leftMargin: Theme.gapTiny
        Layout.topMargin: 2

        Label {
            width: parent.width
            text: qsTrId("grid_touch_to_add")
            font: Theme.captionFont
            color: Theme.textMuted
        }
        Label {
            width: parent.width
            text: qsTrId(panel.kind.title)
            font: panel.columns === 1 ? Theme.strongFont : Theme.headingFont
        }
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: Theme.touchSize
        radius: Theme.radius
        color: Theme.sunken

        Row {
            id: tabs
            anchors.fill: parent

            Repeater {
                model: panel.presenter.tabs

                IconButton {
                    required property string modelData

                    objectName: "bt_" + modelData
                    width: tabs.width / panel.presenter.tabs.length
                    radius: Theme.radius
                    iconName: panel.kinds[modelData].icon
                    tip: qsTrId(panel.kinds[modelData].title)
                    checked: panel.presenter.tab === modelData
                    onClicked: panel.presenter.tab = modelData
                }
            }
        }
    }

    GridLayout {
        Layout.fillHeight: false
        columns: panel.columns
        rowSpacing: 0
        columnSpacing: 12

        SearchField {
            objectName: "ti_find"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            placeholderText: qsTrId("all_search")
            text: panel.presenter.search
            onTextEdited: panel.presenter.search = text
        }
        CheckBoxSkin {
            objectName: "cb_favoris"
            Layout.leftMargin: panel.columns === 1 ? 10 : 0
            visible: panel.presenter.offersFavourites
            spacing: Theme.gapSmall
            text: qsTrId("grid_favourites")
            checkable: false
            checked: panel.presenter.favouritesOnly
            onClicked: panel.presenter.favouritesOnly = !checked
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ScrollGrid {
            objectName: panel.kind.list
            anchors.fill: parent
            anchors.leftMargin: panel.columns === 1 ? Theme.gapSmall : 0
            anchors.rightMargin: panel.columns === 1 ? -Theme.gapTiny : -Theme.gapSmall
            minimumCellWidth: 148
            cellHeight: 75 + Theme.gapSmall
            model: panel.presenter.rows
            delegate: panel.kind.tile
        }
        EmptyNotice {
            anchors.fill: parent
            visible: panel.presenter.rows.count === 0
            text: panel.presenter.search !== "" || panel.presenter.favouritesOnly ? qsTrId("grid_no_match")
                                                                                  : qsTrId("grid_nothing_to_add")
        }
    }
}
