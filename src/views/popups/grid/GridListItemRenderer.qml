import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// An element of a programme. Its name stands above its hours, so that these have the whole width.
ListRow {
    id: row

    required property int index
    required property string label
    required property string type
    // Bit H is hour H.
    required property int heldHours
    required property int allowedHours
    // Such as "09:00–13:00": the cells alone leave the end of a run to be guessed.
    required property string runs
    property GridElementsPresenter elements

    // The element that was just added, for a moment.
    highlighted: elements !== null && index === elements.freshRow
    leftPadding: 6
    rightPadding: 6
    topPadding: 0
    bottomPadding: 6

    Item {
        Layout.fillWidth: true
        implicitHeight: heading.height + hours.height

        RowLayout {
            id: heading
            x: 6
            width: parent.width - x
            height: 36
            spacing: 0

            Icon {
                objectName: "ico_type"
                size: 20
                color: Theme.textMuted
                name: ({radio: "ico_suggestions", genre: "ico_genres", ruzizi: "createplaylist24x24",
                        ambiance: "ambiances"})[row.type] ?? ""
            }
            Label {
                objectName: "lbl_label"
                Layout.fillWidth: true
                Layout.leftMargin: Theme.gapSmall
                text: row.label
                font: Theme.strongFont
            }
            Label {
                objectName: "lbl_runs"
                Layout.leftMargin: Theme.gapSmall
                Layout.rightMargin: Theme.gapTiny
                visible: text !== ""
                text: row.runs
                font: Theme.captionFont
                color: Theme.accent
                elide: Text.ElideNone
            }
            // Made only while the row is touched: a programme shows many rows, and each has these two.
            Loader {
                Layout.preferredHeight: heading.height
                active: row.over
                visible: active

                sourceComponent: Row {
                    IconButton {
                        objectName: "grp_help"
                        height: parent.height
                        visible: row.type === "radio" || row.type === "genre"
                        iconName: "infos18x18"
                        iconSize: 20
                        tip: qsTrId("grid_about_radio")
                        onClicked: row.elements.showInfo(row.index)
                    }
                    RowDeleteButton {
                        objectName: "grp_del"
                        height: parent.height
                        onClicked: row.elements.askToDelete(row.index)
                    }
                }
            }
        }

        Item {
            id: hours
            y: heading.height
            width: parent.width
            height: Theme.touchSize

            // The row's own colour under a finger is that of a free hour.
            Rectangle {
                anchors.fill: hours
                anchors.margins: -2
                radius: Theme.radiusSmall + 2
                color: Theme.panel
            }
            Repeater {
                model: 24

                CheckboxGridCellSkin {
                    required property int index

                    objectName: "cb" + index
                    x: Math.round(index * hours.width / 24)
                    width: Math.round((index + 1) * hours.width / 24) - x
                    text: index
                    enabled: row.allowedHours & 1 << index
                    checkable: false
                    checked: row.heldHours & 1 << index
                    // Held hours side by side form one bar, which reads as a run.
                    joinsPrevious: checked && index > 0 && row.heldHours & 1 << (index - 1)
                    joinsNext: checked && index < 23 && row.heldHours & 1 << (index + 1)
                    onClicked: row.elements.toggleHour(row.index, index)
                }
            }
        }
    }
}
