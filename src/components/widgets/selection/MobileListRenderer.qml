import QtQuick
import QtQuick.Templates as T
import Tessarune.Controls

// A plain row: its item's `label`, on amber while the item is selected. In a list whose model is a `SelectionList`
// a tap toggles the item; in any other, the current item counts as selected.
T.ItemDelegate {
    id: row

    required property int index
    required property var model
    property color fillColor: Theme.panel
    property bool showsSelection: true
    property int alignment: Text.AlignLeft
    readonly property ScrollList list: ListView.view as ScrollList
    readonly property SelectionList selection: list ? list.model as SelectionList : null
    readonly property bool selected: selection ? model.selected === true : ListView.isCurrentItem

    implicitWidth: list ? list.rowWidth : implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 24
    horizontalPadding: Theme.gapSmall
    // Keeps two selected neighbours apart.
    bottomInset: 1
    text: model.label ?? ""
    highlighted: showsSelection && selected
    font.family: Theme.fontFamily
    font.pixelSize: 15
    onClicked: selection?.toggle(index)

    background: Rectangle {
        radius: Theme.radiusSmall
        color: row.highlighted ? Theme.accent : row.down ? Theme.hover : row.fillColor
    }
    contentItem: Label {
        horizontalAlignment: row.alignment
        text: row.text
        font: row.font
        color: row.highlighted ? Theme.textOnAccent : Theme.text
        mayElide: true
    }
}
