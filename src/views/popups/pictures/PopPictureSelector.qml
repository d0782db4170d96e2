import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

TallWindow {
    id: popup

    required property PopPictureSelectorPresenter presenter

    host: presenter
    title: qsTrId("pictures_title")
    boxWidth: 200
    padding: Theme.gapSmall

    Component {
        id: ruziziTile
        PopPictureSelectorRuZiziRenderer { selector: popup.presenter }
    }
    Component {
        id: ambianceTile
        PopPictureSelectorAmbianceRenderer { selector: popup.presenter }
    }
    Component {
        id: gridTile
        PopPictureSelectorGridRenderer { selector: popup.presenter }
    }

    ListPictureSelectorSkin {
        objectName: "lst"
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: popup.presenter.pictures
        delegate: ({pic_ruzizi: ruziziTile, pic_ambiance: ambianceTile})[popup.presenter.mode] ?? gridTile

        onHeightChanged: positionViewAtIndex(popup.presenter.selectedIndex, GridView.Center)
    }
}
