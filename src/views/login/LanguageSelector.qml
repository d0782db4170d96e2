import QtQuick
import Tessarune.Controls
import Tessarune.Views

// A tap on the flag opens or closes the column of the other languages; a tap elsewhere leaves it open.
ButtonBorderSkin {
    id: selector

    required property LanguageSelectorPresenter presenter
    property bool open: false
    property bool opensUp: false

    // The root view or the window that the chooser lies in: the child of the stage above it.
    function holder(): Item {
        let item = selector
        while (item.parent && item.parent.objectName !== "stage")
            item = item.parent
        return item
    }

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

    // Drawn over the rest of the screen or window that holds the chooser, and so under any window opened over that.
    Rectangle {
        readonly property point place: {
            let x = 0
            let y = 0
            for (let item = selector; item && item !== parent; item = item.parent) {
                x += item.x
                y += item.y
            }
            return Qt.point(x, y)
        }

        parent: selector.holder()
        x: place.x
        y: place.y + (selector.opensUp ? -height - Theme.gapTiny : selector.height + Theme.gapTiny)
        z: Theme.dropDownLayer
        width: selector.width
        height: 2 * Theme.touchSize
        visible: selector.open && selector.visible
        radius: Theme.radius
        color: Theme.raised
        border.color: Theme.outline

        Shadow {}

        Column {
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
