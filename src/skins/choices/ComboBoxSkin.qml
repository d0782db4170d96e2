import Tessarune.Controls

// A drop-down list whose entry can also be typed. A text that is no entry gives the index `Choice.Unlisted`.
DropDownBase {
    id: box

    property alias inputMethodHints: field.inputMethodHints
    property alias buttonWidth: openButton.width
    property alias validator: field.validator

    FieldFrame {
        anchors.fill: box
        active: field.activeFocus || box.opened
        borderColor: box.currentIndex === Choice.Unlisted ? Theme.danger : Theme.outline
    }

    ComboBoxTextInputSkin {
        id: field

        objectName: "textInput"
        width: box.width - openButton.width
        height: box.height
        leftPadding: box.leftPadding
        opacity: 1
        font: box.font
        text: box.currentText
        placeholderText: box.placeholderText
        // Short values are replaced, not edited.
        onReleased: if (text === box.currentText) Qt.callLater(field.selectAll)
        onEditingFinished: box.choice.enter(text)
    }

    ComboBoxButtonSkin {
        id: openButton

        objectName: "openButton"
        anchors.right: box.right
        height: box.height
        onClicked: box.open()
    }
}
