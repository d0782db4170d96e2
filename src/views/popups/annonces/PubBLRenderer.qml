import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// A file of a folder slot: ticked while it plays, unticked while the account's blacklist holds it.
ListRow {
    id: row

    required property PopCommAnnoncePresenter presenter
    required property int index
    required property string label
    required property bool plays

    leftPadding: Theme.gapSmall
    rightPadding: Theme.gapTiny
    fillColor: Theme.panel

    CheckBoxSkin {
        objectName: "cb"
        enabled: row.presenter.mayEdit
        checked: row.plays
        onToggled: row.presenter.setFilePlays(row.index, checked)
    }
    Label {
        objectName: "lbl"
        Layout.fillWidth: true
        mayElide: true
        text: row.label
        color: row.plays ? Theme.text : Theme.textFaint
    }
    RowListenButton {
        objectName: "bp_play"
        iconColor: Theme.announcement
        onClicked: row.presenter.prelistenFile(row.index)
    }
}
