import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// A slot: whether it plays, how often an hour, and when. A folder slot opens the list of its files below.
ListRow {
    id: row

    required property PopCommAnnoncePresenter presenter
    required property int index
    required property string name
    required property string nameColor
    required property string category
    required property bool isFolder
    required property bool mayPlay
    required property bool isOwn
    required property bool playing
    required property int plays
    required property bool mandatory
    required property bool panelOpen
    readonly property bool mayChange: presenter.mayEdit && !mandatory
    readonly property bool silent: Math.round(frequency.value) === 0

    leftPadding: Theme.gapSmall
    rightPadding: Theme.gapTiny
    fillColor: Theme.raised

    ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.gapTiny

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gapSmall
            opacity: row.playing ? 1 : 0.6
            // Dimmed as one picture, or the bar's track and played area would show through its thumb.
            layer.enabled: opacity < 1

            IconButton {
                objectName: "grp_folder"
                visible: row.isFolder
                checked: row.panelOpen
                iconName: "folder14x14"
                iconSize: 20
                tip: qsTrId("comm_folder_files")
                onClicked: row.presenter.toggleFolder(row.index)
            }
            RowListenButton {
                objectName: "grp_play"
                visible: row.mayPlay
                iconColor: Theme.announcement
                onClicked: row.presenter.prelisten(row.index)
            }
            Item {
                visible: !row.isFolder && !row.mayPlay
                implicitWidth: Theme.touchSize
                implicitHeight: Theme.touchSize
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                Label {
                    objectName: "lbl_label"
                    Layout.fillWidth: true
                    mayElide: true
                    text: row.name
                    color: row.nameColor
                    font: Theme.strongFont
                }
                RowLayout {
                    spacing: Theme.gapTiny
                    visible: row.category !== "" || row.mandatory

                    // The service imposes it: only its periods may change.
                    Icon {
                        objectName: "ico_mandatory"
                        visible: row.mandatory
                        name: "ico_lock_closed"
                        size: 12
                        color: Theme.textMuted
                    }
                    Label {
                        objectName: "lbl_categorie"
                        Layout.fillWidth: true
                        text: row.category
                        color: Theme.textMuted
                        font: Theme.captionFont
                    }
                }
            }
            CheckBoxSkin {
                objectName: "cb_enabled"
                enabled: row.mayChange
                checked: row.playing
                text: qsTrId("comm_enabled")
                onToggled: row.presenter.setEnabled(row.index, checked)

                // Switched on, a slot that plays no time in an hour is heard no more than one switched off.
                Tip {
                    text: row.playing && row.silent ? qsTrId("comm_silent") : ""
                }
            }
            ScrubBarWhiteSkin {
                id: frequency
                objectName: "sb_freq"
                // Room enough for each step to stay under a finger that wavers; a long range shares what is left.
                Layout.preferredWidth: Math.min(18 * (to - from), 360) + 20
                enabled: row.mayChange
                from: 0
                to: Math.max(row.plays, 15)
                stepSize: 1
                value: row.plays
                dataTipText: qsTrId("comm_per_hour").arg(Math.round(value))
                onChangeEnded: row.presenter.setPlaysPerHour(row.index, Math.round(value))
            }
            Label {
                objectName: "lbl_freq"
                Layout.preferredWidth: 48
                horizontalAlignment: Text.AlignRight
                text: Math.round(frequency.value) + "/h"
                font: Theme.strongFont
            }
            IconButton {
                objectName: "grp_settings"
                enabled: row.presenter.mayEdit
                iconName: "calendrier"
                iconSize: 20
                tip: qsTrId("comm_periods")
                onClicked: row.presenter.editPeriods(row.index)
            }
            Item {
                implicitWidth: Theme.touchSize
                implicitHeight: Theme.touchSize

                RowDeleteButton {
                    objectName: "ico_delete"
                    visible: row.isOwn
                    onClicked: row.presenter.remove(row.index)
                }
            }
        }
        ScrollList {
            objectName: "lst"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.touchSize
            Layout.bottomMargin: Theme.gapTiny
            Layout.preferredHeight: Math.min(contentHeight, 5 * Theme.rowHeight)
            visible: row.panelOpen
            model: row.panelOpen ? row.presenter.files : null
            delegate: PubBLRenderer {
                presenter: row.presenter
            }
        }
    }
}
