import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// A message of the shop's own: to hear again, or to delete with its broadcasts.
ListRow {
    id: row

    required property PopMessageClientGestionPresenter presenter
    required property int index
    required property string name

    implicitHeight: 50
    leftPadding: Theme.gapSmall
    rightPadding: Theme.gapTiny
    spacing: Theme.gapSmall
    fillColor: Theme.raised

    IconButton {
        objectName: "grp_play"
        iconName: "play75x86"
        iconSize: 20
        iconColor: Theme.message
        tip: qsTrId("all_listen")
        onClicked: row.presenter.prelisten(row.index)
    }
    Label {
        objectName: "lbl_name"
        Layout.fillWidth: true
        mayElide: true
        text: row.name
    }
    IconButton {
        objectName: "ico_delete"
        iconName: "trash21x21"
        iconSize: 20
        tip: qsTrId("all_delete")
        onClicked: row.presenter.remove(row.index)
    }
}
