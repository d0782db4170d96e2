import QtQuick
import Tessarune.Controls
import Tessarune.Views

TrackRow {
    id: row

    required property string style
    required property int year
    required property string duration
    required property string added
    property RuziziTracksPresenter presenter

    tracks: presenter
    implicitHeight: 80
    leftPadding: Theme.touchSize
    // The text that follows the finger while the row is dragged.
    text: title
    highlighted: index === presenter.selectedIndex
    highlightColor: Theme.hover
    onClicked: presenter.select(index)

    TrackFacts {
        styleWidth: Math.max(112, Math.round(row.width / 6))
        timeWidth: 80
        style: row.style
        year: row.year
        duration: row.duration
        added: row.added
    }

    Item {
        implicitWidth: 2 * Theme.touchSize
        implicitHeight: Theme.touchSize

        IconButton {
            objectName: "ico_del"
            visible: row.over
            iconName: "trash21x21"
            iconSize: 21
            iconColor: Theme.danger
            tip: qsTrId("ruzizi_remove_track")
            onClicked: row.presenter.remove(row.index)
        }
        IconButton {
            objectName: "bp_add_ruzizi"
            x: width
            iconName: "playlist_add"
            tip: qsTrId("ruzizi_add_to")
            onClicked: row.presenter.addToRuzizi(row.index)
        }

        // The list's `RowDragArea` lies over it.
        Icon {
            objectName: "grip"
            parent: row
            x: 12
            y: (row.height - height) / 2
            name: "drag_handle"
            size: 20
            color: Theme.textFaint
        }
    }
}
