import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// A group of a `GroupListPresenter`. Its children stand before the delete control.
ListRow {
    id: row

    required property GroupListPresenter groups
    required property int index
    required property string name
    required property string start
    required property string end
    required property bool isDefault
    default property alias controls: extras.data

    signal deleteRequested

    leftPadding: 12
    rightPadding: 0
    spacing: 0
    fillColor: Theme.raised
    highlightColor: "#7C5800"
    highlighted: index === groups.shownIndex
    onClicked: groups.select(index)

    ColumnLayout {
        spacing: 2

        Label {
            objectName: "lbl_name"
            Layout.fillWidth: true
            text: row.name
            font: Theme.strongFont
        }
        Row {
            visible: row.start !== "" || row.end !== ""
            spacing: Theme.gapTiny

            Caption {
                objectName: "d1"
                text: row.start
            }
            Caption {
                text: "–"
            }
            Caption {
                objectName: "d2"
                text: row.end
            }
        }
    }
    Row {
        id: extras
    }
    RowDeleteButton {
        objectName: "grp_trash"
        visible: !row.isDefault
        onClicked: row.deleteRequested()
    }

    component Caption: Label {
        font: Theme.captionFont
        opacity: 0.75
    }
}
