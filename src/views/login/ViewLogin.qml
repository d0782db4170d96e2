import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

Surface {
    id: view

    required property ViewLoginPresenter presenter

    anchors.fill: parent

    component Band: FrostedGlass {
        id: glass

        property color tint: "#0DFFFFFF"

        Rectangle {
            anchors.fill: parent
            color: glass.tint
        }
        Rectangle {
            width: parent.width
            height: 1
            color: "#14FFFFFF"
        }
    }

    component Link: ButtonBase {
        fillColor: over ? "#1AFFFFFF" : "transparent"
        labelColor: Theme.textMuted
        font.weight: Font.Normal
    }

    Backdrop {
        id: backdrop
        objectName: "grp_background"
    }

    Band {
        objectName: "grp_blur1"
        y: Math.round((footer.y - height) / 2)
        width: view.width
        height: form.height + 2 * 48
        behind: backdrop

        RowLayout {
            anchors.centerIn: parent
            spacing: 96

            ColumnLayout {
                Layout.preferredWidth: 320
                Layout.fillWidth: false
                spacing: Theme.gapSmall

                Icon {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredHeight: 170
                    name: "logo_stacked"
                    size: 240
                }
                Paragraph {
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTrId("login_tagline")
                }
            }

            ColumnLayout {
                id: form
                Layout.preferredWidth: 360
                Layout.fillWidth: false
                spacing: 12

                Label {
                    Layout.bottomMargin: Theme.gapTiny
                    text: qsTrId("login_title")
                    font: Theme.titleFont
                }
                DropDownListSkin {
                    objectName: "ddl_comptes"
                    Layout.fillWidth: true
                    visible: view.presenter.accounts.length > 0
                    model: view.presenter.accounts
                    currentIndex: view.presenter.chosenAccount
                    placeholderText: qsTrId("login_choose_account")
                    onActivated: index => view.presenter.chooseAccount(index)
                }
                TextInputSkin {
                    objectName: "ti_login"
                    Layout.fillWidth: true
                    placeholderText: qsTrId("all_login")
                    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                    text: view.presenter.login
                    onTextEdited: view.presenter.login = text
                    onAccepted: password.forceActiveFocus()
                }
                PasswordInputField {
                    id: password
                    objectName: "ti_password"
                    revealName: "grp_mask"
                    Layout.fillWidth: true
                    placeholderText: qsTrId("all_password")
                    input: view.presenter.password
                    onAccepted: view.presenter.logIn()
                }
                ButtonConnexionSkin {
                    objectName: "bp_connect"
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.gapSmall
                    text: qsTrId("login_connect")
                    onClicked: view.presenter.logIn()
                }
                Link {
                    objectName: "bp_lost"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.bottomMargin: -12
                    text: qsTrId("login_lost")
                    onClicked: view.presenter.recoverCredentials()
                }
            }
        }
    }

    Band {
        id: footer
        objectName: "grp_blur2"
        y: view.height - height
        width: view.width
        height: Theme.transportBarHeight
        tint: "#A61B1A1A"
        behind: backdrop

        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.gap
            anchors.leftMargin: Theme.gapLarge
            spacing: Theme.gapSmall

            Icon {
                name: "logo_maker"
                size: 20
            }
            Item {
                Layout.fillWidth: true
            }
            Link {
                objectName: "bp_help"
                iconName: "ico_help"
                text: qsTrId("login_help")
                onClicked: view.presenter.openHelp()
            }
            LanguageSelector {
                presenter: view.presenter.language
                opensUp: true
            }
        }
    }
}
