import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessarune.Controls

// The alert box. A message too long for the box's height scrolls.
T.Control {
    id: alert

    property string title
    property string text
    property string iconName
    // Values of `AlertPresenter.Button`.
    property var buttons: [AlertPresenter.Ok]
    property int defaultButton: AlertPresenter.Ok

    signal answered(int button)

    implicitWidth: Math.max(480, buttonRow.implicitWidth + leftPadding + rightPadding)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: Theme.gapLarge
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.AlertMessage

    background: WindowBox {}

    contentItem: ColumnLayout {
        spacing: Theme.gapLarge

        RowLayout {
            spacing: Theme.gap

            Icon {
                Layout.alignment: Qt.AlignTop
                visible: name !== ""
                name: alert.iconName
                size: Theme.iconSizeLarge
                color: Theme.accent
            }

            ScrollPane {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.gapSmall

                Paragraph {
                    objectName: "alertTitle"
                    visible: text !== ""
                    text: alert.title
                    font: Theme.headingFont
                    color: Theme.text
                }

                Paragraph {
                    objectName: "alertText"
                    text: alert.text
                    lineHeight: 1.15
                    font.pixelSize: alert.title === "" ? 18 : Theme.bodyFont.pixelSize
                    color: alert.title === "" ? Theme.text : Theme.textMuted
                }
            }
        }

        RowLayout {
            id: buttonRow

            Layout.alignment: Qt.AlignRight
            Layout.fillWidth: false
            Layout.fillHeight: false
            spacing: 12

            Repeater {
                model: alert.buttons

                ButtonAlertSkin {
                    required property int modelData

                    objectName: ["alert_ok", "alert_yes", "alert_no", "alert_cancel"][modelData]
                    text: [qsTrId("alert_ok"), qsTrId("alert_yes"), qsTrId("alert_no"),
                        qsTrId("alert_cancel")][modelData]
                    highlighted: modelData === alert.defaultButton
                    onClicked: alert.answered(modelData)
                }
            }
        }
    }
}
