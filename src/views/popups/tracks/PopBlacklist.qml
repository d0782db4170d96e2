import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

SmallWindow {
    id: popup

    required property PopBlacklistPresenter presenter

    host: presenter
    title: qsTrId("blacklist_title")
    boxWidth: 320
    boxHeight: 600

    Paragraph {
        text: qsTrId("blacklist_hint")
        font.pixelSize: 14
    }

    ScrollList {
        id: list
        objectName: "lst"
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: popup.presenter.tracks.rows
        delegate: ListFindBlacklistRenderer {
            tracks: popup.presenter.tracks
        }

        EmptyNotice {
            parent: list
            anchors.fill: parent
            visible: popup.presenter.loaded && list.count === 0
            iconName: "btnblacklist25x25off"
            text: qsTrId("blacklist_empty")
        }
    }
}
