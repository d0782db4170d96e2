import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// Which RuZizi the tracks go to, and for a moment after each addition, the track that has just gone in.
Rectangle {
    id: banner

    required property PopFindMP3Presenter presenter
    readonly property bool added: presenter.justAdded !== ""

    objectName: "grp_filling"
    implicitHeight: Theme.touchSize
    visible: presenter.ruzizi !== ""
    radius: Theme.radius
    color: added ? Qt.tint(Theme.raised, Qt.alpha(Theme.success, 0.16)) : Theme.raised
    border.width: 1
    border.color: added ? Theme.success : Theme.outline

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: Theme.gapSmall

        Icon {
            name: banner.added ? "check" : "createplaylist24x24"
            color: banner.added ? Theme.success : Theme.accent
            size: Theme.iconSizeSmall
        }
        Label {
            objectName: "lbl_filling"
            Layout.fillWidth: true
            // A title may be of any length.
            mayElide: true
            text: banner.added ? qsTrId("recherche_added_to").arg(banner.presenter.justAdded).arg(banner.presenter.ruzizi)
                               : qsTrId("recherche_filling").arg(banner.presenter.ruzizi)
            color: banner.added ? Theme.text : Theme.textMuted
        }
    }
}
