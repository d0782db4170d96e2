import QtQuick
import Tessarune.Controls

// One week of a calendar row: its bars, and over them the days on which a dated group takes over.
DataGridCell {
    id: cell

    readonly property bool isTitle: row.type === 0
    readonly property real dayWidth: width / 7

    component Bar: Rectangle {
        required property point modelData
        property real dayWidth

        x: Math.round(modelData.x * dayWidth)
        width: Math.max(1, Math.round(modelData.y * dayWidth) - x)
    }

    Repeater {
        model: cell.row.bars?.[cell.columnIndex - 1] ?? []

        Bar {
            objectName: "bar"
            height: cell.height
            dayWidth: cell.dayWidth
            color: cell.row.barColor ?? "transparent"
        }
    }

    Repeater {
        model: cell.row.exclusions?.[cell.columnIndex - 1] ?? []

        Bar {
            objectName: "exclusion"
            height: cell.height
            dayWidth: cell.dayWidth
            color: Theme.panel
        }
    }

    Repeater {
        model: 6

        Rectangle {
            required property int index

            x: Math.round((index + 1) * cell.dayWidth)
            width: 1
            height: cell.height
            color: Qt.alpha(Theme.text, 0.07)
        }
    }

    Rectangle {
        anchors.fill: cell
        visible: cell.isTitle
        color: Theme.ground
    }

    Divider {
        width: cell.width
        color: cell.isTitle ? Theme.line : Theme.sunken
    }
}
