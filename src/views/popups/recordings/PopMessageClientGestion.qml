import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// The messages that the shop recorded itself.
SmallWindow {
    id: popup

    required property PopMessageClientGestionPresenter presenter

    host: presenter
    title: qsTrId("msgclient_title")
    boxWidth: 400
    atTouch: true

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(Theme.rowHeight, Math.min(list.contentHeight, 6 * 50))

        ScrollList {
            id: list
            objectName: "lst"
            anchors.fill: parent
            model: popup.presenter.rows
            delegate: MsgClientRenderer {
                presenter: popup.presenter
            }
        }
        EmptyNotice {
            anchors.fill: parent
            visible: popup.presenter.rows.count === 0
            text: qsTrId("msgclient_empty")
        }
    }
}
