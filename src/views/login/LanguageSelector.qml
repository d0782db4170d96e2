import QtQuick
import QtQuick.Templates as T
import Tessarune.Controls
import Tessarune.Views

// A tap on the flag opens or closes the column of the other languages; a tap elsewhere leaves it open.
ButtonBorderSkin {
    id: selector

    required property LanguageSelectorPresenter presenter
    property bool open: false
    property bool opensUp: false

    function choose(locale: string) {
        open = false
        presenter.setLangue(locale)
    }

    objectName: "bmp_main"
    implicitWidth: 148
    alignment: Qt.AlignLeft
    iconName: "Img_" + presenter.currentLang
    iconSize: 28
    text: presenter.labelOf(presenter.currentLang)
    onClicked: open = !open

    T.Popup {
        y: selector.opensUp ? -height - Theme.gapTiny : selector.height + Theme.gapTiny
        z: Theme.dropDownLayer
        width: selector.width
        height: 2 * Theme.touchSize
        visible: selector.open && selector.visible
        closePolicy: T.Popup.NoAutoClose

        background: Rectangle {
            radius: Theme.radius
            color: Theme.raised
            border.color: Theme.outline

            Shadow {}
        }

        contentItem: Column {
            objectName: "grp_open"

            Repeater {
                model: 2

                ButtonBase {
                    required property int index
                    readonly property string language: selector.presenter.otherLangs[index]

                    objectName: language
                    width: selector.width
                    alignment: Qt.AlignLeft
                    fillColor: over ? Theme.control : "transparent"
                    iconName: "Img_" + language
                    iconSize: selector.iconSize
                    text: selector.presenter.labelOf(language)
                    onClicked: selector.choose(language)
                }
            }
        }
    }
}
