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

    // The pane that scrolls the chooser, if one does: the open column is cut to what that pane shows.
    function pane(): Flickable {
        for (let item = selector.parent; item; item = item.parent) {
            if (item instanceof Flickable)
                return item
        }
        return null
    }

    // Where `item` lies in `holder`, which holds it; followed as anything between the two moves or scrolls.
    function placeOf(item: Item, holder: Item): point {
        let x = 0
        let y = 0
        for (; item && item !== holder; item = item.parent) {
            x += item.x
            y += item.y
        }
        return Qt.point(x, y)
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
    Item {
        id: room

        readonly property Item holder: selector.holder()
        readonly property Flickable pane: selector.pane()
        readonly property point corner: pane ? selector.placeOf(pane, holder) : Qt.point(0, 0)

        parent: holder
        x: corner.x
        y: corner.y
        z: Theme.dropDownLayer
        width: pane ? pane.width : holder.width
        height: pane ? pane.height : holder.height
        clip: pane !== null
        visible: selector.open && selector.visible

        PopupBox {
            readonly property point place: selector.placeOf(selector, room.holder)

            x: place.x - room.x
            y: place.y - room.y + (selector.opensUp ? -height - Theme.gapTiny : selector.height + Theme.gapTiny)
            width: selector.width
            height: 2 * Theme.touchSize
            radius: Theme.radius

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
}
