import QtQuick
import QtQuick.Templates as T

// What check boxes and radio buttons share: a mark, given as `indicator`, with the label after it.
T.AbstractButton {
    id: choice

    property color chromeColor: Theme.neutralChrome
    property bool mayElide: false

    implicitWidth: Math.max(Theme.touchSize, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touchSize, implicitContentHeight)
    leftPadding: implicitIndicatorWidth + spacing
    spacing: 12
    checkable: true
    hoverEnabled: true
    opacity: enabled ? 1 : Theme.disabledOpacity
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodyFont.pixelSize

    // Without a label the mark stands in the middle of its touch area.
    readonly property point markPosition: Qt.point(text === "" ? Math.round((width - implicitIndicatorWidth) / 2) : 0,
                                                   Math.round((height - implicitIndicatorHeight) / 2))

    contentItem: Label {
        text: choice.text
        font: choice.font
        wrapMode: Text.Wrap
        mayElide: choice.mayElide
    }
}
