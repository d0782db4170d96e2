import QtQuick
import Tessarune.Controls
import Tessarune.Views

// What the last search found, or why there is nothing.
ScrollList {
    id: list

    required property PopFindMP3Presenter presenter
    property real keptPlace: 0

    objectName: "lst"
    model: presenter.results.rows
    delegate: ListFindMp3ResultsRenderer {
        finder: list.presenter
    }

    EmptyNotice {
        readonly property bool answered: list.presenter.stage === PopFindMP3Presenter.Answered

        objectName: "notice"
        parent: list
        anchors.fill: parent
        visible: list.count === 0 && list.presenter.stage !== PopFindMP3Presenter.Searching
        iconName: answered ? "filter25px" : "search"
        text: answered ? qsTrId("recherche_nothing") : qsTrId("recherche_hint")
    }

    Connections {
        target: list.presenter

        function onRefreshing() {
            list.keptPlace = list.contentY - list.originY
        }
        function onRefreshed() {
            list.forceLayout()
            list.contentY = list.originY + Math.max(0, Math.min(list.keptPlace, list.contentHeight - list.height))
        }
    }
}
