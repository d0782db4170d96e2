import Tessarune.Controls
import Tessarune.Views

GroupRow {
    id: row

    required property PopCommMsgFixPresenter presenter

    groups: presenter.groups
    onDeleteRequested: presenter.deleteGroup(index)

    IconButton {
        objectName: "grp_copy"
        iconName: "duplicate15x19"
        iconSize: 20
        tip: qsTrId("all_copier")
        onClicked: row.presenter.copyGroup(row.index)
    }
}
