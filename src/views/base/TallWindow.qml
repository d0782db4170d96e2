import QtQuick

// A narrow window nearly as high as the screen. It starts at the touch that opened it, or ends there when the right
// edge is too near.
SmallWindow {
    readonly property real anchorX: host.touchPoint.x

    boxHeight: height - 80
    position: Qt.point(anchorX + boxWidth + 10 > width ? anchorX - boxWidth : anchorX, 40)
}
