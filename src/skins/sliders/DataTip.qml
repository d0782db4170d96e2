import QtQuick

// The value of a slider while its thumb is held. It lies on the window itself, where no list can clip it.
Bubble {
    id: tip

    required property Item control
    // In the control's coordinates: the tip is centred on `centre`, and its top edge is 34 px above `edge`.
    property real centre: 0
    property real edge: 0
    property alias text: label.text
    readonly property point place: control.mapToItem(null, centre - width / 2, edge - 34)

    objectName: "dataTip"
    x: Math.round(Math.max(0, Math.min(place.x, control.Window.width - width)))
    y: Math.round(Math.max(0, place.y))
    z: Theme.topLayer
    width: Math.max(implicitWidth, Math.ceil(label.implicitWidth) + 2 * Theme.gapSmall)
    height: 28
    Component.onCompleted: parent = control.Window.contentItem

    Label {
        id: label

        anchors.centerIn: tip
        font: Theme.strongFont
        color: Theme.ground
    }
}
