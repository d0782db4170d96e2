// Shows the chosen entry of a list, and opens the list at a tap.
DropDownBase {
    id: box

    property alias radius: openButton.radius

    DropDownListButtonSkin {
        id: openButton

        objectName: "openButton"
        anchors.fill: box
        borderColor: box.opened ? Theme.accent : Theme.outline
        onClicked: box.open()
    }

    Label {
        x: box.leftPadding
        width: box.availableWidth
        height: box.height
        text: box.currentIndex < 0 ? box.placeholderText : box.currentText
        font: box.font
        color: box.currentIndex < 0 ? Theme.textMuted : Theme.text
    }
}
