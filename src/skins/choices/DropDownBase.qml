import QtQuick
import QtQuick.Templates as T
import Tessarune.Controls

// What the drop-down list and the combo box share: the choice, and the list that opens to make it. See `Choice`.
T.Control {
    id: box

    readonly property alias choice: entries
    property alias model: entries.model
    property alias textRole: entries.textRole
    property alias currentIndex: entries.currentIndex
    readonly property alias currentText: entries.currentText
    readonly property alias count: entries.count
    property string placeholderText
    property bool borderVisible: true
    property color borderColor: Theme.outline
    property color contentBackgroundColor: Theme.raised
    property bool dropShadowVisible: true
    // Entries to a column of the open list, which then stands as a table; 0 for one column.
    property int columnLength: 0
    readonly property bool opened: dropDown.active

    signal activated(int index)

    function open() {
        dropDown.active = count > 0
    }

    function close() {
        dropDown.active = false
    }

    implicitWidth: Math.min(360, Math.ceil(entries.widestLabel(entries.labels, placeholderText, font))
                            + leftPadding + rightPadding + 12)
    implicitHeight: Theme.touchSize
    leftPadding: 12
    rightPadding: Theme.touchSize
    opacity: enabled ? 1 : Theme.disabledOpacity
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodyFont.pixelSize
    Accessible.role: Accessible.ComboBox
    Keys.onUpPressed: entries.choose(Math.max(0, currentIndex - 1))
    Keys.onDownPressed: entries.choose(Math.max(0, currentIndex + 1))
    onEnabledChanged: close()
    onVisibleChanged: close()

    Choice {
        id: entries

        onActivated: index => box.activated(index)
    }

    Loader {
        id: dropDown

        active: false
        sourceComponent: DropDownPopup {
            parent: box
            labels: entries.labels
            currentIndex: entries.currentIndex
            borderVisible: box.borderVisible
            borderColor: box.borderColor
            contentBackgroundColor: box.contentBackgroundColor
            dropShadowVisible: box.dropShadowVisible
            columnLength: box.columnLength
            onClosed: box.close()
            onChosen: index => {
                close()
                entries.choose(index)
            }
        }
        onLoaded: (item as DropDownPopup).open()
    }
}
