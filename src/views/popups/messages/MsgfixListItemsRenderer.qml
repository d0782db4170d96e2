import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// A broadcast slot: at this time, this message.
ListRow {
    id: row

    required property MessageSlotsPresenter presenter
    required property int index
    required property int message
    required property int hour
    required property int minute
    required property bool hasMessage
    required property bool waiting

    leftPadding: Theme.gapSmall
    rightPadding: Theme.gapTiny
    spacing: Theme.gapTiny
    fillColor: Theme.raised
    enabled: !waiting

    // Signalling the row's own value sets back a box whose typed text was refused.
    TimeBox {
        objectName: "cb_hour"
        model: row.presenter.hours
        currentIndex: row.hour
        onActivated: hour => hour < 0 ? row.hourChanged() : row.presenter.edit(row.index, row.message, hour, row.minute)
    }
    Label {
        text: ":"
        font: Theme.strongFont
    }
    TimeBox {
        objectName: "cb_min"
        model: row.presenter.minutes
        currentIndex: row.minute
        onActivated: minute => minute < 0 ? row.minuteChanged() : row.presenter.edit(row.index, row.message, row.hour, minute)
    }
    DropDownListSkin {
        objectName: "ddl_message"
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: Theme.gapTiny
        model: row.presenter.messages
        currentIndex: row.message
        onActivated: message => row.presenter.edit(row.index, message, row.hour, row.minute)
    }
    Item {
        implicitWidth: Theme.touchSize
        implicitHeight: Theme.touchSize

        RowListenButton {
            objectName: "grp_play"
            visible: row.hasMessage
            onClicked: row.presenter.prelisten(row.index)
        }
    }
    RowDeleteButton {
        objectName: "grp_trash"
        onClicked: row.presenter.remove(row.index)
    }
}
