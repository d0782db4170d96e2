import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

SmallWindow {
    id: sheet

    required property PopRadioInfoPresenter presenter

    component Fact: ColumnLayout {
        property alias heading: caption.text
        property alias text: value.text

        Layout.fillHeight: false
        spacing: Theme.gapTiny

        Label {
            id: caption

            font: Theme.captionFont
            color: Theme.textMuted
        }
        Paragraph {
            id: value

            color: Theme.text
            lineHeight: 1.15
        }
    }
    component Facts: ColumnLayout {
        Layout.fillWidth: true
        Layout.fillHeight: false
        Layout.alignment: Qt.AlignTop
        spacing: 12
    }

    host: presenter
    title: presenter.title
    boxWidth: 600

    ScrollPane {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.rightMargin: -Theme.scrollBarSize

        RowLayout {
            spacing: Theme.gap

            PictureFrame {
                id: picture

                Layout.preferredWidth: 300
                Layout.preferredHeight: 170
                Layout.alignment: Qt.AlignTop
                source: sheet.presenter.picture
                iconName: "music_note"
            }
            ColumnLayout {
                spacing: Theme.gapSmall

                Paragraph {
                    objectName: "lbl_description"
                    Layout.fillHeight: true
                    verticalAlignment: Text.AlignTop
                    color: Theme.text
                    lineHeight: 1.15
                    text: sheet.presenter.description
                }
                Paragraph {
                    objectName: "lbl_count"
                    visible: sheet.presenter.hasFigures
                    font.pixelSize: 14
                    text: sheet.presenter.count
                }
                ButtonValidSkin {
                    objectName: "bp_play"
                    Layout.fillWidth: true
                    visible: sheet.presenter.canPlay
                    iconName: "playbutton2"
                    text: qsTrId("all_listen")
                    onClicked: sheet.presenter.play()
                }
            }
        }

        Panel {
            Layout.fillWidth: true
            visible: sheet.presenter.hasFigures
            color: Theme.sunken

            RowLayout {
                spacing: Theme.gap

                Facts {
                    Layout.preferredWidth: picture.width - Theme.gap
                    Layout.maximumWidth: picture.width - Theme.gap

                    Fact {
                        objectName: "lbl_trends"
                        heading: qsTrId("rad_info_tendances")
                        text: sheet.presenter.trends
                    }
                    Fact {
                        objectName: "lbl_languages"
                        heading: qsTrId("rad_info_langues")
                        text: sheet.presenter.languages
                    }
                    Fact {
                        objectName: "lbl_tempo"
                        heading: qsTrId("rad_info_tempo")
                        text: sheet.presenter.tempo
                    }
                    Fact {
                        objectName: "lbl_recommendations"
                        visible: sheet.presenter.recommendations !== ""
                        heading: qsTrId("rad_info_recommande")
                        text: sheet.presenter.recommendations.trim()
                    }
                }
                Facts {
                    Layout.preferredWidth: 1

                    Fact {
                        objectName: "lbl_artists"
                        heading: qsTrId("rad_info_artistes")
                        text: sheet.presenter.artists
                    }
                }
            }
        }
    }
}
