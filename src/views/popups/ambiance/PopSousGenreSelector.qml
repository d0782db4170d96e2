import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

TallWindow {
    id: popup

    required property PopSousGenreSelectorPresenter presenter
    readonly property bool failed: presenter.stage === PopSousGenreSelectorPresenter.Failed

    host: presenter
    title: qsTrId("ambiance_genres")
    boxWidth: 250
    closeVisible: false

    Paragraph {
        visible: list.count > 0
        text: qsTrId("ambiance_genres_hint")
        font: Theme.captionFont
    }

    // A `ListCtrl` in the look of the sub-genre lists.
    ListSousGenresSkin {
        id: list
        objectName: "lst"
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gapTiny
        model: popup.presenter.genres
        delegate: MobileListRenderer {
            height: Theme.touchSize
            horizontalPadding: 12
            fillColor: Theme.raised
        }

        EmptyNotice {
            parent: list
            anchors.fill: parent
            visible: list.count === 0 && popup.presenter.stage !== PopSousGenreSelectorPresenter.Waiting
            iconName: "ico_genres"
            text: popup.failed ? qsTrId("ambiance_genres_failed") : qsTrId("ambiance_genres_none")
        }
    }

    ButtonValidSkin {
        objectName: "bp_valid"
        Layout.fillWidth: true
        text: qsTrId("ambiance_genres_done")
        onClicked: popup.presenter.dismiss()
    }
}
