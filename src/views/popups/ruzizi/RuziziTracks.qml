import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// The tracks of the RuZizi being edited, under their count and the arrows that move one of them.
ColumnLayout {
    id: region

    required property RuziziTracksPresenter presenter

    spacing: Theme.gapSmall

    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gapSmall

        Label {
            objectName: "lbl_info_nbr"
            Layout.leftMargin: Theme.gapTiny
            text: region.presenter.loaded ? list.count + " " + qsTrId("ruzizi_titres") : ""
            font: Theme.headingFont
        }
        Paragraph {
            Layout.rightMargin: Theme.gapSmall
            horizontalAlignment: Text.AlignRight
            text: list.count > 1 ? qsTrId("ruzizi_order_hint") : ""
            font: Theme.captionFont
        }
        ButtonSkin {
            objectName: "bp_up"
            enabled: region.presenter.selectedIndex > 0
            iconName: "btnhaut25px"
            Accessible.name: qsTrId("ruzizi_move_up")
            onClicked: region.presenter.moveUp()
        }
        ButtonSkin {
            objectName: "bp_down"
            enabled: region.presenter.selectedIndex >= 0 && region.presenter.selectedIndex < list.count - 1
            iconName: "btnbas25px"
            Accessible.name: qsTrId("ruzizi_move_down")
            onClicked: region.presenter.moveDown()
        }
    }

    ScrollList {
        id: list
        objectName: "lst"
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: region.presenter.rows

        delegate: ListeRuZiziRenderer {
            presenter: region.presenter
            opacity: index === grips.draggedRow ? Theme.disabledOpacity : 1
        }

        RowDragArea {
            id: grips
            list: list
            rowHeight: 80
            onTapped: row => region.presenter.select(row)
            onDropped: (from, to) => region.presenter.move(from, to)
        }

        EmptyNotice {
            parent: list
            anchors.fill: parent
            visible: region.presenter.loaded && list.count === 0
            iconName: "playlist_add"
            text: qsTrId("ruzizi_empty")
        }
    }

    Connections {
        target: region.presenter

        function onTrackMoved(row: int) {
            list.positionViewAtIndex(row, ListView.Contain)
        }
    }
}
