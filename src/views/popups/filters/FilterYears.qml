import QtQuick
import QtQuick.Templates as T
import Tessarune.Controls
import Tessarune.Views

// One decade: its marker, its label and, while it is open, its years.
Item {
    id: decade

    required property FilterYearsPresenter presenter
    // Where the year list begins, from the top of this row, and the height that it may take.
    property real listTop: 0
    property real listRoom: 160
    readonly property bool chosen: presenter.years.hasSelection

    objectName: "decade" + presenter.startYear
    implicitHeight: 18
    enabled: presenter.enabled
    opacity: enabled ? 1 : Theme.disabledOpacity

    Rectangle {
        width: yearList.x - 2
        height: decade.height
        visible: decade.presenter.open
        radius: Math.min(Theme.radius, height / 4)
        color: Theme.accentWash
    }

    T.AbstractButton {
        id: marker
        objectName: "marker"
        width: 28
        height: decade.height
        focusPolicy: Qt.ClickFocus
        Accessible.name: decade.presenter.label
        onClicked: decade.presenter.tapMarker()

        Rectangle {
            anchors.centerIn: parent
            width: 12
            height: 12
            radius: 6
            color: "transparent"
            border.color: "#F7F7F7"

            Rectangle {
                objectName: "dot"
                anchors.fill: parent
                anchors.margins: 2
                visible: decade.chosen
                radius: 4
                color: Theme.accent
            }
        }
    }

    T.AbstractButton {
        objectName: "label"
        x: marker.width
        width: yearList.x - x
        height: decade.height
        focusPolicy: Qt.ClickFocus
        onClicked: decade.presenter.tapLabel()

        contentItem: Label {
            text: decade.presenter.label
            font: Theme.captionFont
            color: decade.chosen ? Theme.accent : Theme.text
        }
    }

    Loader {
        id: yearList

        readonly property int cellHeight: Math.max(16, Math.min(Theme.touchSize, decade.listRoom / 10))

        x: 104
        y: decade.listTop
        width: Math.max(34, Math.min(Theme.rowHeight, decade.width - x))
        height: 10 * cellHeight
        active: decade.presenter.open

        sourceComponent: ListCtrl {
            objectName: "years"
            interactive: false
            model: decade.presenter.years
            delegate: FilterYearsListRenderer {
                height: yearList.cellHeight
                font.pixelSize: height < 24 ? 10 : Theme.captionFont.pixelSize
            }
        }
    }
}
