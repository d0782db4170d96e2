import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// For technicians, so its few words are not translated.
Surface {
    id: overlay

    required property DebugConsolePresenter presenter
    readonly property var levelColors: [Theme.textFaint, Theme.text, Theme.accent, Theme.danger]

    y: 10
    z: 1
    width: 600
    height: parent ? parent.height - 10 : 0
    padding: Theme.gapSmall
    visible: presenter.shown
    color: Theme.sunken

    ColumnLayout {
        anchors.fill: parent

        RowLayout {
            ButtonBorderSkin {
                objectName: "bp_queue"
                text: "QL"
                onClicked: overlay.presenter.listQueue()

                Tip {
                    text: "Show Queuelist"
                }
            }
            ButtonBorderSkin {
                objectName: "bp_standby"
                text: "VEILLE"
                onClicked: overlay.presenter.hastenStandby()

                Tip {
                    text: "Mode veille 2 secondes"
                }
            }
            Item {
                Layout.fillWidth: true
            }
            IconButton {
                objectName: "grp_close"
                iconName: "ico_close"
                iconSize: Theme.iconSizeSmall
                onClicked: overlay.presenter.shown = false
            }
        }

        ScrollList {
            id: list

            property bool followsEnd: true

            Layout.fillWidth: true
            Layout.fillHeight: true
            model: overlay.presenter.lines
            onMovingChanged: followsEnd = !moving && atYEnd
            onCountChanged: if (followsEnd) currentIndex = count - 1

            delegate: Label {
                required property string line
                required property int level

                width: list.rowWidth
                text: line
                color: overlay.levelColors[level]
                font: Theme.captionFont
                wrapMode: Text.WrapAnywhere
                elide: Text.ElideNone
            }
        }
    }
}
