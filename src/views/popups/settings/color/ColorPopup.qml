import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessarune.Controls
import Tessarune.Views

// The open colour picker. It spans the window, so that a tap beside its box, such as the eyedropper's, presses nothing.
T.Popup {
    id: popup

    required property ColorPickerBase owner

    component Swatch: Rectangle {
        id: swatch

        required property ColorPickerBase owner

        Layout.fillWidth: true
        implicitHeight: Theme.touchSize
        radius: Theme.radius
        border.color: Theme.outline

        MouseArea {
            anchors.fill: swatch
            hoverEnabled: true
            onEntered: swatch.owner.previewColor = swatch.color
            onClicked: swatch.owner.pick(swatch.color)
        }
    }

    parent: owner.Window.contentItem
    z: Theme.dropDownLayer
    width: owner.Window.width
    height: owner.Window.height
    visible: true
    modal: true
    dim: false
    focus: true
    closePolicy: T.Popup.NoAutoClose

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onPositionChanged: mouse => popup.owner.moveOutside(Qt.point(mouse.x, mouse.y))
        onClicked: mouse => popup.owner.tapOutside(Qt.point(mouse.x, mouse.y))
    }

    Surface {
        id: box

        readonly property point place: popup.owner.popUpPlace(Qt.size(width, height), Qt.size(popup.width, popup.height))

        objectName: "colorPopup"
        x: Math.round(place.x)
        y: Math.round(place.y)
        width: 300
        height: column.implicitHeight + 2 * column.y

        background: PopupBox {}

        ColumnLayout {
            id: column
            x: Theme.gapSmall
            y: Theme.gapSmall
            width: box.width - 2 * x
            spacing: Theme.gapSmall

            ColorSpectrum {
                objectName: "grp"
                Layout.fillWidth: true
                // Low enough for the box to fit above a swatch that stands 220 from the top.
                implicitHeight: 100

                MouseArea {
                    function colorAt(mouse: MouseEvent): color {
                        return popup.owner.spectrumAt(Qt.point(mouse.x, mouse.y), Qt.size(width, height))
                    }

                    anchors.fill: parent
                    hoverEnabled: true
                    onPositionChanged: mouse => popup.owner.previewColor = colorAt(mouse)
                    onClicked: mouse => popup.owner.pick(colorAt(mouse))
                }
            }
            RowLayout {
                spacing: Theme.gapSmall

                Swatch {
                    objectName: "grp_black"
                    owner: popup.owner
                    color: "black"
                }
                Swatch {
                    objectName: "grp_white"
                    owner: popup.owner
                    color: "white"
                }
                ButtonSkin {
                    objectName: "bp_pipette"
                    iconName: "eyedropper"
                    fillColor: popup.owner.eyedropping ? Theme.accentDim : Theme.control
                    iconColor: popup.owner.eyedropping ? Theme.accent : Theme.text
                    Accessible.name: qsTrId("params_eyedropper")
                    onClicked: popup.owner.startEyedropper()
                }
            }
            RowLayout {
                spacing: Theme.gapSmall

                Rectangle {
                    objectName: "preview"
                    implicitWidth: 64
                    implicitHeight: Theme.touchSize
                    radius: Theme.radius
                    color: popup.owner.previewColor
                    border.color: Theme.outline
                }
                TextInputSkin {
                    objectName: "ti_color"
                    Layout.fillWidth: true
                    leftPadding: 28
                    maximumLength: 6
                    hoverEnabled: true
                    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhPreferUppercase
                    text: popup.owner.hexText
                    onTextEdited: popup.owner.editHex(text)
                    onHoveredChanged: if (hovered) popup.owner.editHex(text)
                    onAccepted: popup.owner.pick(popup.owner.hexColor())

                    Label {
                        x: 12
                        height: parent.height
                        text: "#"
                        color: Theme.textFaint
                    }
                }
                ButtonValidSkin {
                    objectName: "bp_valide"
                    iconName: "check"
                    Accessible.name: qsTrId("params_confirm")
                    onHoveredChanged: if (hovered) popup.owner.previewColor = popup.owner.hexColor()
                    onClicked: popup.owner.pick(popup.owner.hexColor())
                }
            }
        }
    }
}
