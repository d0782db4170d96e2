import Tessarune.Views

GroupAddWindow {
    readonly property PopCommMsgFixGroupAddPresenter creation: presenter as PopCommMsgFixGroupAddPresenter

    title: creation.title
    saveText: creation.isCopy ? qsTrId("all_copier") : qsTrId("all_creer")
}
