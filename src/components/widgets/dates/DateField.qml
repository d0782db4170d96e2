import QtQuick
import QtQuick.Templates as T
import Tessarune.Controls

// A date, or none, chosen from a calendar that opens at a tap. Dates come and go as `Day`.
T.AbstractButton {
    id: field

    property alias day: datePicker.day
    // Offers a button that empties the field.
    property bool clearable: false
    // Without the calendar icon, for a row that holds many fields.
    property bool compact: false
    property string placeholderText: qsTrId("date_prompt")

    // The user has chosen another date, or none; setting `day` does not raise it.
    signal edited(var day)

    function clear() {
        datePicker.clear()
    }

    implicitWidth: leftPadding + 112 + rightPadding
    implicitHeight: Theme.touchSize
    leftPadding: compact ? 12 : 40
    rightPadding: clearable ? Theme.touchSize - Theme.gapSmall : Theme.gapSmall
    text: datePicker.text
    opacity: enabled ? 1 : Theme.disabledOpacity
    focusPolicy: Qt.StrongFocus
    onClicked: calendar.active = true
    onEnabledChanged: calendar.active = false
    onVisibleChanged: calendar.active = false

    background: FieldFrame {
        active: calendar.active || field.visualFocus

        Icon {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            visible: !field.compact
            name: "calendrier"
            size: 20
            color: Theme.textMuted
        }
    }
    contentItem: Label {
        text: field.text || field.placeholderText
        color: field.text ? Theme.text : Theme.textFaint
    }

    DatePicker {
        id: datePicker

        onEdited: field.edited(datePicker.day)
    }

    IconButton {
        objectName: "clear"
        anchors.right: field.right
        anchors.verticalCenter: field.verticalCenter
        visible: field.clearable && field.text !== ""
        iconName: "ico_close"
        iconSize: Theme.iconSizeSmall
        iconColor: Theme.textMuted
        onClicked: datePicker.clear()
    }

    Loader {
        id: calendar

        active: false
        sourceComponent: CalendarPopup {
            parent: field
            picker: datePicker
            onClosed: calendar.active = false
        }
        onLoaded: (item as CalendarPopup).open()
    }
}
