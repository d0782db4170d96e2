import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// The filters of the music finder, in two columns.
Panel {
    id: panel

    required property FinderFiltersPresenter presenter

    implicitWidth: 340
    rightPadding: padding - Theme.scrollBarSize

    ScrollPane {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RowLayout {
            spacing: Theme.gap

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.fillHeight: false
                spacing: Theme.gapSmall

                TempoFilter {
                    boxes: panel.presenter.boxes
                }
                SexFilter {
                    boxes: panel.presenter.boxes
                }
                FilterGroup {
                    title: qsTrId("filter_languages")

                    ListLanguesSkin {
                        objectName: "lst_langues"
                        Layout.fillWidth: true
                        Layout.preferredHeight: count * Theme.touchSize + 2 * inset
                        spacing: 0
                        interactive: false
                        model: panel.presenter.languages
                        delegate: ListTextRenderer {
                            height: Theme.touchSize
                        }
                    }
                }
                HitFilter {
                    boxes: panel.presenter.boxes
                }
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: false
                Layout.fillHeight: false
                Layout.preferredWidth: 160
                spacing: Theme.gap

                FilterGroup {
                    title: qsTrId("filter_years")

                    FilterYearView {
                        objectName: "grp_years"
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.min(10 * Theme.touchSize, panel.availableHeight - Theme.gapLarge)
                        spaced: true
                        presenter: panel.presenter.years
                    }
                }
                FilterGroup {
                    title: qsTrId("recherche_duree")

                    FormRow {
                        label: qsTrId("recherche_duree_min")
                        labelWidth: 52

                        DropDownListSkin {
                            objectName: "cbb_duree1"
                            Layout.fillWidth: true
                            model: panel.presenter.durations
                            currentIndex: panel.presenter.shortest
                            onActivated: index => panel.presenter.shortest = index
                        }
                    }
                    FormRow {
                        Layout.topMargin: Theme.gapSmall
                        label: qsTrId("recherche_duree_max")
                        labelWidth: 52

                        DropDownListSkin {
                            objectName: "cbb_duree2"
                            Layout.fillWidth: true
                            model: panel.presenter.durations
                            currentIndex: panel.presenter.longest
                            onActivated: index => panel.presenter.longest = index
                        }
                    }
                }
            }
        }
    }
}
