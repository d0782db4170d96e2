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
    background: VScrollBarTrackSkin {}
    contentItem: VScrollBarThumbSkin {
        visible: !bar.inactive
    }

    ScrollBarUpButtonSkin {
        objectName: "decrementButton"
        width: bar.width
        enabled: !bar.inactive
        onClicked: bar.decrease()
    }

    ScrollBarDownButtonSkin {
        objectName: "incrementButton"
        y: bar.height - height
        width: bar.width
        enabled: !bar.inactive
        onClicked: bar.increase()
    }
}
