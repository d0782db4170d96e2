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

    RowListenButton {
        objectName: "grp_play"
        onClicked: row.presenter.prelisten(row.index)
    }
    Label {
        objectName: "lbl_name"
        Layout.fillWidth: true
        mayElide: true
        text: row.name
    }
    RowDeleteButton {
        objectName: "ico_delete"
        onClicked: row.presenter.remove(row.index)
    }
}
