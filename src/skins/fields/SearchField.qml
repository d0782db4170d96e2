import QtQuick

// A field with a magnifier and a button that empties it. Emptying counts as an edit.
TextInputBase {
    id: field

    iconName: "search"
    radius: height / 2
    endRoom: clearButton.visible ? Theme.touchSize : 0
    inputMethodHints: Qt.ImhNoPredictiveText

    IconButton {
        id: clearButton

        objectName: "clear"
        anchors.right: field.right
        anchors.verticalCenter: field.verticalCenter
        visible: field.length > 0
        focusPolicy: Qt.NoFocus
        opacity: 1
        iconName: "ico_close"
        iconSize: Theme.iconSizeSmall
        iconColor: Theme.textMuted
        onClicked: {
            field.remove(0, field.length)
            field.textEdited()
        }
    }
}
