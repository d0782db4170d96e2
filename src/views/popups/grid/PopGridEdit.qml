import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

EditorFrame {
    id: editor

    required property PopGridEditPresenter presenter
    readonly property GridElementsPresenter elements: presenter.elements

    component SortButton: IconButton {
        required property GridElementsPresenter elements
        required property int mode

        radius: Theme.radius
        checked: elements.sortMode === mode
        onClicked: elements.sortMode = mode
    }

    host: presenter
    title: presenter.title
    titleName: "lbl_info"
    iconName: "ico_programmation"
    backArrow: true

    tools: ButtonValidSkin {
        objectName: "bp_play"
        iconName: "ico_play"
        text: qsTrId("all_listen")
        onClicked: editor.presenter.play()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.rightMargin: addPanel.width + Theme.gap
        spacing: Theme.gapSmall

        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.gap

            PictureChoice {
                Layout.preferredWidth: editor.height < 640 ? 92 : 140
                presenter: editor.presenter.picture
            }
            GroupNameField {
                Layout.fillWidth: true
                presenter: editor.presenter.form
            }
            GroupPeriodFields {
                presenter: editor.presenter.form

                InfoTip {
                    explanation: qsTrId("grid_period_explanation")
                }
            }
        }

        RowLayout {
            Layout.fillHeight: false
            Layout.topMargin: editor.height < 640 ? 0 : Theme.gapSmall
            spacing: 0

            DayBar {
                Layout.rightMargin: Theme.gapSmall
                presenter: editor.presenter.days
            }
            SortButton {
                objectName: "bp_sort_name"
                elements: editor.elements
                mode: 0
                iconName: "ico_filtre_az"
                tip: qsTrId("grid_sort_by_name")
            }
            SortButton {
                objectName: "bp_sort_hour"
                elements: editor.elements
                mode: 1
                iconName: "ico_filtre_heures"
                tip: qsTrId("grid_sort_by_hour")
            }
            CheckBoxSkin {
                objectName: "cb_masquer"
                Layout.leftMargin: 12
                spacing: Theme.gapSmall
                text: qsTrId("grid_hide_empty")
                checkable: false
                checked: editor.elements.hideEmpty
                onClicked: editor.elements.hideEmpty = !checked
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollList {
                id: list
                objectName: "lst_elements"
                anchors.fill: parent
                model: editor.elements.rows
                delegate: GridListItemRenderer { elements: editor.elements }

                Connections {
                    target: editor.elements

                    function onFreshAdded(row: int) {
                        list.forceLayout()
                        list.positionViewAtIndex(row, ListView.Contain)
                    }
                }
                footer: Paragraph {
                    width: list.width
                    visible: list.count > 0
                    padding: 12
                    horizontalAlignment: Text.AlignHCenter
                    font: Theme.captionFont
                    text: qsTrId("grid_hours_hint")
                }
            }
            EmptyNotice {
                objectName: "lbl_info_add"
                anchors.fill: parent
                visible: editor.elements.empty
                iconName: "ico_programmation"
                text: qsTrId("grid_empty_hint")
            }
        }
    }

    PopGridAddElement {
        id: addPanel
        anchors.right: parent.right
        height: parent.height
        // On a small screen the hours need the room of the second column.
        columns: editor.width < 1200 ? 1 : 2
        presenter: editor.presenter.addPanel
    }
}
