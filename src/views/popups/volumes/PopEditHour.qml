import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

FocusScope {
    id: popup

    required property PopEditHourPresenter presenter
    readonly property point position: presenter.place(Qt.size(box.width, box.height), Qt.size(width, height))

    anchors.fill: parent

    Surface {
        anchors.fill: parent
        color: Theme.scrim
    }

    Panel {
        id: box
        objectName: "box"
        x: Math.round(popup.position.x)
        y: Math.round(popup.position.y)
        width: 160
        height: 150
        padding: Theme.gapSmall
        spacing: Theme.gapSmall

        Label {
            Layout.fillWidth: true
            Layout.fillHeight: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("volumes_from_time")
            font: Theme.strongFont
        }
        RowLayout {
            spacing: Theme.gapTiny

            TimePart {
                objectName: "cb_hour"
                model: popup.presenter.hours
                currentIndex: popup.presenter.hour
                onActivated: index => popup.presenter.hour = index
            }
            TimePart {
                objectName: "cb_min"
                model: popup.presenter.minutes
                currentIndex: popup.presenter.minute
                onActivated: index => popup.presenter.minute = index
            }
        }
        ButtonValidSkin {
            objectName: "bp_close"
            Layout.fillWidth: true
            text: qsTrId("alert_ok")
            onClicked: popup.presenter.dismiss()
        }
    }

    component TimePart: TimeBox {
        Layout.preferredWidth: 70
        leftPadding: 10
        buttonWidth: 34
    }
}
