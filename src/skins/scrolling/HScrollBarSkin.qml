import QtQuick

ScrollBarBase {
    id: bar

    orientation: Qt.Horizontal
    implicitWidth: 64
    implicitHeight: Theme.gap
    horizontalPadding: Theme.gap
    verticalPadding: 6
    leftInset: leftPadding
    rightInset: rightPadding
    topInset: topPadding
    bottomInset: bottomPadding
    background: HScrollBarTrackSkin {
        chromeColor: bar.chromeColor
    }
    contentItem: HScrollBarThumbSkin {
        visible: !bar.inactive
        chromeColor: bar.chromeColor
    }

    ScrollBarLeftButtonSkin {
        objectName: "decrementButton"
        height: bar.height
        enabled: !bar.inactive
        chromeColor: bar.chromeColor
        onClicked: bar.decrease()
    }

    ScrollBarRightButtonSkin {
        objectName: "incrementButton"
        x: bar.width - width
        height: bar.height
        enabled: !bar.inactive
        chromeColor: bar.chromeColor
        onClicked: bar.increase()
    }
}
