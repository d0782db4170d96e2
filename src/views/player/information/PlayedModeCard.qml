import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// The RuZizi, ambiance, programme or radio that the music comes from.
Rectangle {
    id: card

    required property PlayerInformationPresenter presenter

    radius: Theme.radiusMedium
    color: "#14FFFFFF"

    RowLayout {
        anchors.fill: card
        anchors.margins: Theme.gapSmall
        spacing: 12

        PictureFrame {
            objectName: "img_mode"
            Layout.preferredHeight: card.height - 2 * Theme.gapSmall
            Layout.preferredWidth: Math.round(Layout.preferredHeight * 300 / 170)
            radius: Theme.radius
            iconName: "ico_suggestions"
            source: card.presenter.mode.picture
        }
        ColumnLayout {
            spacing: 2

            Label {
                objectName: "lbl_mode"
                Layout.fillWidth: true
                text: card.presenter.mode.caption
                color: Theme.accent
                font.pixelSize: 12
                font.weight: Font.Medium
                font.letterSpacing: 1
            }
            Label {
                id: name

                objectName: "lbl_info1"
                Layout.fillWidth: true
                visible: text !== ""
                text: card.presenter.mode.name
                font: Theme.strongFont
            }
            Label {
                objectName: "lbl_info2"
                Layout.fillWidth: true
                visible: text !== ""
                text: card.presenter.mode.description
                color: Theme.textMuted
                font: Theme.captionFont
                wrapMode: Text.Wrap
                maximumLineCount: (card.height < 88 ? 2 : 3) - (name.text === "" ? 0 : 1)
            }
        }
    }
}
