import QtQuick

// A week's dates above its days; the first column, which holds the titles, has no days.
DataGridHeader {
    id: header

    implicitHeight: 80
    label.height: rule.y
    label.horizontalAlignment: Text.AlignHCenter

    Rectangle {
        id: rule

        y: 48
        width: header.width
        height: 1
        color: Theme.tinted(Theme.outline, header.chromeColor)
    }

    WeekdayMarks {
        objectName: "grp_days"
        y: rule.y + 1
        width: header.width
        height: header.height - y
        visible: header.columnIndex > 0
        chromeColor: header.chromeColor
    }
}
