import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

SmallWindow {
    id: popup

    required property PopRuziziSelectPresenter presenter

    host: presenter
    title: qsTrId("ruzizi_add_to")
    atTouch: true
    boxHeight: 400
    bottomMargin: 10

    Label {
        objectName: "lbl_track"
        Layout.fillWidth: true
        Layout.topMargin: -12
        text: popup.presenter.trackTitle
        font.pixelSize: 14
        color: Theme.textMuted
    }

    ScrollList {
        id: list
        objectName: "lst"
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: popup.presenter.rows
        onHeightChanged: positionViewAtIndex(popup.presenter.selectedIndex, ListView.Contain)

        delegate: ListRuziziSelectRenderer {
            highlighted: index === popup.presenter.selectedIndex
            onClicked: popup.presenter.select(index)
        }

        EmptyNotice {
            parent: list
            anchors.fill: parent
            visible: list.count === 0
            iconName: "createplaylist24x24"
            text: qsTrId("ruzizi_none_yet")
        }
    }

    ButtonValidSkin {
        id: addButton
        objectName: "bp_save"
        Layout.fillWidth: true
        visible: popup.presenter.selectedIndex >= 0
        enabled: popup.presenter.mayAdd
        text: qsTrId("all_add")
        onClicked: popup.presenter.save()
    }
    Paragraph {
        Layout.preferredHeight: addButton.implicitHeight
        visible: !addButton.visible && list.count > 0
        horizontalAlignment: Text.AlignHCenter
        text: qsTrId("ruzizi_choose")
        font.pixelSize: 14
    }
}
