import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// The page that asks for the manager's PIN.
Panel {
    id: keypad

    required property ManagerPresenter presenter

    signal cancelled

    objectName: "keypad"
    implicitWidth: 360
    padding: Theme.gapLarge
    title: qsTrId("params_pin")
    iconName: "ico_lock_closed"

    Paragraph {
        objectName: keypad.presenter.hasPin ? "lbl_enter_admin" : "lbl_enter_default"
        text: keypad.presenter.hasPin ? qsTrId("params_enter_admin") : qsTrId("params_enter_default")
    }
    TextInputSkin {
        id: entry
        objectName: "ti_input"
        Layout.fillWidth: true
        implicitHeight: Theme.rowHeight
        leftPadding: endRoom
        endRoom: Theme.rowHeight
        readOnly: true
        activeFocusOnPress: false
        echoMode: TextInput.Password
        passwordCharacter: "•"
        horizontalAlignment: TextInput.AlignHCenter
        font.pixelSize: Theme.titleFont.pixelSize
        font.letterSpacing: Theme.gapSmall
        text: keypad.presenter.entry

        IconButton {
            objectName: "bp_del"
            anchors.right: entry.right
            anchors.rightMargin: Theme.gapTiny
            anchors.verticalCenter: entry.verticalCenter
            iconName: "backspace"
            iconColor: Theme.textMuted
            onClicked: keypad.presenter.ev_clic_del()
        }
    }
    GridLayout {
        columns: 3
        columnSpacing: Theme.gapSmall
        rowSpacing: Theme.gapSmall

        Repeater {
            model: "123456789*0#".split("")

            ButtonCodeskin {
                required property string modelData

                objectName: "key" + modelData
                Layout.fillWidth: true
                implicitHeight: keypad.Window.height < 700 ? 48 : 64
                text: modelData
                onClicked: keypad.presenter.addDigit(modelData)
            }
        }
    }
    RowLayout {
        spacing: Theme.gapSmall

        ButtonBorderSkin {
            objectName: "bp_pass_cancel"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: qsTrId("alert_cancel")
            onClicked: keypad.cancelled()
        }
        ButtonValidSkin {
            objectName: "bp_pass_valide"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: qsTrId("params_confirm")
            onClicked: keypad.presenter.ev_clic_pass_valide()
        }
    }
}
