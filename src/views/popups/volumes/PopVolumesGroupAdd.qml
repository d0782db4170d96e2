import Tessarune.Views

GroupAddWindow {
    title: qsTrId("groups_add")
    atTouch: true
}
