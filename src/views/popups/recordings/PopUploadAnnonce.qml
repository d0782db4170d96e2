import Tessarune.Views

UploadWindow {
    title: qsTrId("up_title_annonce")
}
