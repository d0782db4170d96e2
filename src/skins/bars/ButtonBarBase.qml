import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessarune.Controls

// A row of buttons, one for each entry of `model`, of which one is selected. See `Choice` for the properties.
T.Control {
    id: bar

    property alias model: choice.model
    property alias textRole: choice.textRole
    property alias currentIndex: choice.currentIndex
    readonly property alias currentText: choice.currentText
    readonly property alias count: choice.count
    property Component middleButton
    property Component firstButton: middleButton
    property Component lastButton: middleButton
    /// Every button as wide as the widest, so that the labels stand at even steps however long each is.
    property bool even: false

    signal activated(int index)

    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    opacity: enabled ? 1 : Theme.disabledOpacity

    Choice {
        id: choice

        currentIndex: 0
        onActivated: index => bar.activated(index)
    }

    contentItem: RowLayout {
        id: row

        readonly property real widest: {
            let widest = 0
            for (let place = 0; place < row.children.length; ++place)
                widest = Math.max(widest, row.children[place].implicitWidth)
            return widest
        }

        spacing: 0

        Repeater {
            model: choice.count

            Loader {
                id: place

                required property int index

                Layout.fillWidth: true
                Layout.fillHeight: true
                // Short of room, the narrower buttons give way first, and no label is cut for the sake of evenness.
                Layout.minimumWidth: bar.even ? implicitWidth : 0
                Layout.preferredWidth: bar.even ? row.widest : -1
                sourceComponent: index === 0 ? bar.firstButton
                                             : index === choice.count - 1 ? bar.lastButton : bar.middleButton
                onLoaded: {
                    const button = item as T.AbstractButton
                    button.text = Qt.binding(() => choice.labels[place.index] ?? "")
                    button.checked = Qt.binding(() => choice.currentIndex === place.index)
                    if ("afterSelected" in button)
                        button.afterSelected = Qt.binding(() => choice.currentIndex === place.index - 1)
                    button.clicked.connect(() => choice.choose(place.index))
                }
            }
        }
    }
}
