import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

Surface {
    id: overlay

    required property UpdateOverlayPresenter presenter
    // The box is designed at 500 x 300.
    readonly property real zoom: (height - 200) / 300

    anchors.fill: parent
    color: Qt.rgba(0, 0, 0, 0.7)

    Rectangle {
        anchors.centerIn: parent
        width: 500 * overlay.zoom
        height: 300 * overlay.zoom
        radius: Theme.radiusLarge
        color: Theme.panel

        ColumnLayout {
            anchors.centerIn: parent
            spacing: Theme.gap * overlay.zoom

            Icon {
                Layout.alignment: Qt.AlignHCenter
                name: "download"
                color: Theme.accent
                size: 48 * overlay.zoom
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: "UPDATING"
                color: "white"
                font.pixelSize: Math.max(1, 30 * overlay.zoom)
                font.weight: Font.Medium
            }
            Label {
                objectName: "lbl_status"
                Layout.alignment: Qt.AlignHCenter
                text: overlay.presenter.status
                color: "white"
                font.pixelSize: Math.max(1, 20 * overlay.zoom)
                font.weight: Font.Light
            }
        }
    }
}
