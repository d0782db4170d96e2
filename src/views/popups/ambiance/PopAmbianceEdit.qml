import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

EditorFrame {
    id: editor

    required property PopAmbianceEditPresenter presenter

    host: presenter
    title: presenter.name
    iconName: "ambiances"
    backArrow: true

    tools: ButtonValidSkin {
        objectName: "bp_play"
        iconName: "ico_play"
        text: qsTrId("all_listen")
        onClicked: editor.presenter.play()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.gapLarge

            AmbianceSheet {
                Layout.fillWidth: false
                Layout.preferredWidth: Math.max(456, Math.round(editor.width * 0.4))
                presenter: editor.presenter
            }

            ColumnLayout {
                spacing: 0

                Label {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    verticalAlignment: Text.AlignTop
                    text: qsTrId("ambiance_add_style")
                    font: Theme.captionFont
                    color: Theme.textMuted
                }
                ScrollList {
                    objectName: "lst_styles"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 67 + Theme.gapTiny + Theme.scrollBarSize
                    orientation: ListView.Horizontal
                    spacing: Theme.gapSmall
                    model: editor.presenter.styles
                    delegate: PopEditAmbianceListStylesRenderer {
                        onClicked: editor.presenter.addStyle(index)
                    }
                }
            }
        }

        ListAmbianceObjectsSkin {
            id: lines
            objectName: "lst_selection"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: editor.presenter.lines
            delegate: PopEditAmbianceListAORenderer {
                width: lines.rowWidth
            }

            EmptyNotice {
                parent: lines
                anchors.fill: parent
                visible: lines.count === 0
                iconName: "ambiances"
                text: qsTrId("ambiance_empty")
            }
        }
    }

    Connections {
        target: editor.presenter

        function onLineAdded() {
            lines.positionViewAtBeginning()
        }
    }
}
