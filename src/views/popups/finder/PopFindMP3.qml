import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

EditorFrame {
    id: finder

    required property PopFindMP3Presenter presenter

    host: presenter
    title: qsTrId("recherche_title")
    iconName: "search"
    backArrow: true

    tools: [
        SearchField {
            objectName: "ti_find"
            implicitWidth: Math.round(finder.width * 0.28)
            iconName: ""
            leftPadding: Theme.gap
            placeholderText: qsTrId("recherche_prompt")
            text: finder.presenter.text
            onTextEdited: finder.presenter.text = text
            onAccepted: finder.presenter.find()
        },
        ButtonValidSkin {
            objectName: "bp_find"
            radius: height / 2
            iconName: "search"
            Accessible.name: qsTrId("all_search")
            onClicked: finder.presenter.find()
        },
        ButtonBorderSkin {
            objectName: "bp_blacklist"
            Layout.leftMargin: Theme.gap
            iconName: "btnblacklist25x25off"
            text: qsTrId("blacklist_title")
            onClicked: finder.presenter.openBlacklist()
        }
    ]

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        FinderFilters {
            Layout.fillHeight: true
            presenter: finder.presenter.filters
        }

        ColumnLayout {
            spacing: Theme.gapSmall

            ScrollList {
                objectName: "lst_styles"
                Layout.fillWidth: true
                Layout.preferredHeight: 88 + Theme.scrollBarSize
                orientation: ListView.Horizontal
                spacing: Theme.gapSmall
                model: finder.presenter.styles

                delegate: FindGenreMp3Renderer {
                    highlighted: index === finder.presenter.selectedStyle
                    onClicked: finder.presenter.tapStyle(index)
                }
            }

            // The banner floats over the foot of the results, so that no row moves from under a finger when it
            // first shows; the last rows can be scrolled out from under it.
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                FinderResults {
                    anchors.fill: parent
                    bottomMargin: filling.visible ? filling.height + Theme.gapSmall : 0
                    presenter: finder.presenter
                }
                FinderFilling {
                    id: filling

                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.rightMargin: Theme.scrollBarSize + Theme.gapTiny
                    presenter: finder.presenter

                    Shadow {}
                }
            }
        }
    }
}
