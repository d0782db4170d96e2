import QtQuick

// One year of a decade's list.
MobileListRenderer {
    implicitHeight: 16
    horizontalPadding: 0
    alignment: Text.AlignHCenter
    fillColor: Theme.raised
    font.pixelSize: 10
}
