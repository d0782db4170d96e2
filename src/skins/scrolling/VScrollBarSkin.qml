import QtQuick

ScrollBarBase {
    id: bar

    orientation: Qt.Vertical
    implicitWidth: Theme.scrollBarSize
    implicitHeight: 64
    horizontalPadding: 4
    verticalPadding: Theme.gap
    leftInset: leftPadding
    rightInset: rightPadding
    topInset: topPadding
    bottomInset: bottomPadding
    background: VScrollBarTrackSkin {
        chromeColor: bar.chromeColor
    }
    contentItem: VScrollBarThumbSkin {
        visible: !bar.inactive
        chromeColor: bar.chromeColor
    }

    ScrollBarUpButtonSkin {
        objectName: "decrementButton"
        width: bar.width
        enabled: !bar.inactive
        chromeColor: bar.chromeColor
        onClicked: bar.decrease()
    }

    ScrollBarDownButtonSkin {
        objectName: "incrementButton"
        y: bar.height - height
        width: bar.width
        enabled: !bar.inactive
        chromeColor: bar.chromeColor
        onClicked: bar.increase()
    }
}
