import QtQuick
import QtQuick.Templates as T

// A field of several lines, which scrolls when they outgrow it.
T.Control {
    id: area

    property alias text: editor.text
    property alias placeholderText: prompt.text
    property alias readOnly: editor.readOnly
    property alias wrapMode: editor.wrapMode
    property alias verticalAlignment: editor.verticalAlignment
    property alias contentBackgroundColor: frame.color
    property alias borderVisible: frame.borderVisible
    property alias borderColor: frame.borderColor

    signal editingFinished

    implicitWidth: 240
    implicitHeight: 112
    padding: 12
    opacity: enabled ? 1 : Theme.disabledOpacity
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodyFont.pixelSize

    FieldFrame {
        id: frame

        objectName: "frame"
        anchors.fill: area
        // Without its border style the area shows no border at all, focused or not.
        active: area.borderVisible && editor.activeFocus && !editor.readOnly
    }

    Flickable {
        anchors.fill: area
        anchors.margins: 1
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: VScrollBarSkin {}
        T.TextArea.flickable: T.TextArea {
            id: editor

            implicitWidth: contentWidth + leftPadding + rightPadding
            implicitHeight: contentHeight + topPadding + bottomPadding
            leftPadding: area.leftPadding
            topPadding: area.topPadding
            rightPadding: area.rightPadding
            bottomPadding: area.bottomPadding
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            font: area.font
            color: Theme.text
            selectionColor: Theme.accent
            selectedTextColor: Theme.textOnAccent
            onEditingFinished: area.editingFinished()
        }
    }

    Label {
        id: prompt

        objectName: "prompt"
        x: area.leftPadding + 1
        y: area.topPadding + 1
        width: area.availableWidth - 2
        height: area.availableHeight - 2
        visible: editor.length === 0 && editor.preeditText === ""
        verticalAlignment: editor.verticalAlignment
        wrapMode: Text.Wrap
        font: area.font
        color: Theme.textFaint
    }
}
