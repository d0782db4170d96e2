import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// Tells the staff why the usual music is not playing, and whom to ask.
Rectangle {
    id: notice

    required property MainContentPresenter presenter

    objectName: "grp_secours"
    radius: Theme.radiusLarge
    color: Theme.sunken

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(620, notice.width - 2 * Theme.gapLarge)
        spacing: 12

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: notice.height < 400 ? 72 : 112
            implicitHeight: implicitWidth
            radius: width / 2
            color: Theme.accentWash

            Icon {
                anchors.centerIn: parent
                name: "offline124x124"
                size: parent.width / 2
                color: Theme.accent
            }
        }
        Label {
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapTiny
            horizontalAlignment: Text.AlignHCenter
            font: Theme.titleFont
            text: qsTrId("home_fallback_title")
        }
        Paragraph {
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("home_fallback_text")
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            Layout.maximumWidth: parent.width
            Layout.topMargin: Theme.gapSmall
            spacing: 12

            ButtonSkin {
                objectName: "bp_mail"
                Layout.fillWidth: true
                visible: text !== ""
                iconName: "mail54x47"
                text: notice.presenter.supportEmail
                onClicked: notice.presenter.writeToSupport()
            }
            ButtonSkin {
                objectName: "bp_phone"
                visible: text !== ""
                iconName: "phone54x47"
                text: notice.presenter.supportPhone
                onClicked: notice.presenter.callSupport()
            }
        }
    }
}
