import QtQuick
import QtQuick.Layouts

// A hairline across its layout.
Rectangle {
    property bool vertical: false

    implicitWidth: 1
    implicitHeight: 1
    Layout.fillWidth: !vertical
    Layout.fillHeight: vertical
    color: Theme.line
}
