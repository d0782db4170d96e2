import QtQuick

// A masked field with a button that reveals its text, unless that text is not to be revealed.
TextInputSkin {
    id: field

    property alias revealed: reveal.checked
    property alias revealName: reveal.objectName
    property bool revealable: true

    endRoom: Theme.touchSize
    echoMode: revealed && revealable ? TextInput.Normal : TextInput.Password
    passwordCharacter: "•"
    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase

    // What is typed next starts masked, whatever showed before.
    onRevealableChanged: if (!revealable) reveal.checked = false

    IconButton {
        id: reveal

        objectName: "reveal"
        anchors.right: field.right
        anchors.verticalCenter: field.verticalCenter
        checkable: true
        enabled: field.revealable
        opacity: field.revealable ? 1 : Theme.disabledOpacity
        focusPolicy: Qt.NoFocus
        fillColor: "transparent"
        iconName: checked ? "ico_eye_on" : "ico_eye_off"
        iconColor: checked ? Theme.accent : Theme.textMuted
    }
}
