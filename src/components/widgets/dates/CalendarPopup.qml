import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessarune.Controls

// The calendar of a `DateField`, one month at a time: under the field, or as near to it as the window allows.
T.Popup {
    id: popup

    required property DatePicker picker

    y: parent ? parent.height + Theme.gapTiny : 0
    z: Theme.dropDownLayer
    implicitWidth: 7 * Theme.touchSize + 2 * padding
    implicitHeight: page.implicitHeight + 2 * padding
    margins: Theme.gapSmall
    padding: Theme.gapSmall
    // So that the touch that closes the calendar presses nothing else.
    modal: true
    dim: false
    focus: true
    onAboutToShow: picker.showOwnMonth()

    background: PopupBox {}

    contentItem: ColumnLayout {
        id: page

        objectName: "calendar"
        spacing: 0

        RowLayout {
            spacing: 0

            IconButton {
                objectName: "previousMonth"
                iconName: "chevron_left"
                autoRepeat: true
                onClicked: popup.picker.turn(-1)
            }

            Label {
                objectName: "month"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: popup.picker.month
                font: Theme.strongFont
            }

            IconButton {
                objectName: "nextMonth"
                iconName: "chevron_right"
                autoRepeat: true
                onClicked: popup.picker.turn(1)
            }
        }

        WeekdayMarks {
            objectName: "weekdays"
            Layout.fillWidth: true
        }

        Grid {
            id: days

            readonly property var cells: popup.picker.cells

            columns: 7

            Repeater {
                model: 6 * 7

                ButtonBase {
                    required property int index
                    readonly property var cell: days.cells[index]

                    objectName: cell.inMonth ? "day" + cell.number : "otherMonth"
                    horizontalPadding: 0
                    radius: height / 2
                    text: cell.number
                    font.weight: cell.chosen ? Font.Medium : Font.Normal
                    fillColor: cell.chosen ? Theme.accent : over ? Theme.outline : "transparent"
                    borderColor: cell.today ? Theme.accent : "transparent"
                    labelColor: cell.chosen ? Theme.textOnAccent : cell.inMonth ? Theme.text : Theme.textFaint
                    onClicked: {
                        popup.close()
                        popup.picker.pick(index)
                    }
                }
            }
        }

        ButtonBase {
            objectName: "today"
            Layout.fillWidth: true
            text: qsTrId("date_today")
            fillColor: over ? Theme.accentWash : "transparent"
            labelColor: Theme.accent
            onClicked: {
                popup.close()
                popup.picker.pickToday()
            }
        }
    }
}
