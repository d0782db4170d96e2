import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

EditorFrame {
    id: editor

    required property PopRuziziEditPresenter presenter

    host: presenter
    title: presenter.name
    iconName: "createplaylist24x24"
    backArrow: true

    tools: [
        ButtonSkin {
            objectName: "bp_play"
            iconName: "ico_play"
            text: qsTrId("all_listen")
            onClicked: editor.presenter.play()
        },
        ButtonValidSkin {
            objectName: "bp_add_mp3"
            iconName: "btn_ajouter_plus20x20"
            text: qsTrId("ruzizi_add_tracks")
            onClicked: editor.presenter.addTracks()
        }
    ]

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RuziziSheet {
            Layout.preferredWidth: editor.width < 1200 ? 300 : 332
            Layout.fillHeight: true
            presenter: editor.presenter
        }
        RuziziTracks {
            presenter: editor.presenter.tracks
        }
    }
}
