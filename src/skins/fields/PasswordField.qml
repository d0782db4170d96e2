import QtQuick

// A masked field with a button that reveals its text.
TextInputSkin {
    id: field

    property alias revealed: reveal.checked
    property alias revealName: reveal.objectName

    endRoom: Theme.touchSize
    echoMode: revealed ? TextInput.Normal : TextInput.Password
    passwordCharacter: "•"
    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase

    IconButton {
        id: reveal

        objectName: "reveal"
        anchors.right: field.right
        anchors.verticalCenter: field.verticalCenter
        checkable: true
        focusPolicy: Qt.NoFocus
        opacity: 1
        fillColor: "transparent"
        iconName: checked ? "ico_eye_on" : "ico_eye_off"
        iconColor: checked ? Theme.accent : Theme.textMuted
    }
}
