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
        spacing: 0

        Repeater {
            model: choice.count

            Loader {
                id: place

                required property int index

                Layout.fillWidth: true
                Layout.fillHeight: true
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
