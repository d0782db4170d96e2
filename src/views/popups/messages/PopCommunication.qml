import QtQuick
import Tessarune.Controls
import Tessarune.Views

EditorFrame {
    id: editor

    required property PopCommunicationPresenter presenter

    host: presenter
    title: qsTrId("msgfix_window_title")
    iconName: "ico_communication"
    backArrow: true
    state: presenter.tab === PopCommunicationPresenter.Annonce ? "annonce" : "msgfix"
    states: [
        State { name: "annonce" },
        State { name: "msgfix" }
    ]

    tools: AnnoncesButtonBarSkin {
        objectName: "bar_choix"
        model: [qsTrId("msgfix_tab_announcements"), qsTrId("msgfix_tab_messages")]
        currentIndex: editor.presenter.tab
        onActivated: index => editor.presenter.tab = index
    }

    Loader {
        anchors.fill: parent
        active: editor.presenter.pop_annonce !== null
        visible: editor.state === "annonce"
        sourceComponent: PopCommAnnonce {
            objectName: "pop_annonce"
            presenter: editor.presenter.pop_annonce
        }
    }
    Loader {
        anchors.fill: parent
        active: editor.presenter.pop_msgfix !== null
        visible: editor.state === "msgfix"
        sourceComponent: PopCommMsgFix {
            objectName: "pop_msgfix"
            presenter: editor.presenter.pop_msgfix
        }
    }
}
