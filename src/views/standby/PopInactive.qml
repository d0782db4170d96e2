import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// It is read from across the shop, so everything grows with the screen.
Surface {
    id: standby

    required property PopInactivePresenter presenter
    readonly property real zoom: Math.max(0.5, Math.min(width / 1280, height / 800))
    readonly property color ink: presenter.color_font
    readonly property bool showsTime: presenter.show_grp_heure || presenter.show_grp_date

    anchors.fill: parent

    Backdrop {
        visible: background.opacity < 1
    }

    Picture {
        id: background
        objectName: "bmp_bg"
        anchors.fill: parent
        source: standby.presenter.background.picture
        opacity: ready && !standby.presenter.background.fadingOut ? 1 : 0

        Behavior on opacity {
            enabled: Theme.animated
            NumberAnimation {
                duration: standby.presenter.background.fadeDuration
                easing.type: Easing.InOutQuad
            }
        }
    }

    Rectangle {
        id: band
        objectName: "grp_band"
        y: Math.round(standby.presenter.position * (standby.height - height))
        width: standby.width
        height: Math.round(256 * standby.zoom)
        visible: standby.showsTime || standby.presenter.show_grp_titre
        color: standby.presenter.color_bg
    }

    RowLayout {
        anchors.verticalCenter: band.verticalCenter
        anchors.horizontalCenter: band.horizontalCenter
        width: standby.presenter.show_grp_titre ? band.width - 160 * standby.zoom : implicitWidth
        spacing: 80 * standby.zoom

        ColumnLayout {
            Layout.fillWidth: false
            visible: standby.showsTime
            spacing: -8 * standby.zoom

            BigSimpleClock {
                Layout.alignment: Qt.AlignHCenter
                visible: standby.presenter.show_grp_heure
                color: standby.ink
                font.pixelSize: 128 * standby.zoom
            }
            Label {
                objectName: "grp_date"
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: 20 * standby.zoom
                visible: standby.presenter.show_grp_date
                text: standby.presenter.text_date
                color: standby.ink
                font.pixelSize: 28 * standby.zoom
                font.letterSpacing: 2 * standby.zoom
            }
        }

        RowLayout {
            objectName: "grp_titre"
            visible: standby.presenter.show_grp_titre
            spacing: 32 * standby.zoom

            ColumnLayout {
                spacing: 6 * standby.zoom

                Label {
                    objectName: "lbl_titre"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    text: standby.presenter.text_titre
                    color: standby.ink
                    font.pixelSize: 36 * standby.zoom
                    font.weight: Font.Medium
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                }
                Label {
                    objectName: "lbl_artiste"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    text: standby.presenter.text_artiste
                    color: standby.ink
                    opacity: 0.8
                    font.pixelSize: 26 * standby.zoom
                }
            }
            Picture {
                objectName: "bmp_cover"
                Layout.preferredWidth: Math.round(176 * standby.zoom)
                Layout.preferredHeight: Layout.preferredWidth
                radius: Theme.radiusMedium * standby.zoom
                source: standby.presenter.src_image
            }
        }
    }

    // In the middle of the larger room that the band leaves.
    Picture {
        readonly property real bandBottom: band.y + band.height
        readonly property bool above: standby.presenter.position >= 0.5

        objectName: "logo"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round(((above ? band.y : standby.height + bandBottom) - height) / 2)
        width: 420 * standby.zoom
        height: 160 * standby.zoom
        crop: false
        source: standby.presenter.logo
    }
}
