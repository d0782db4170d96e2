import QtQuick

// A cell while its text is being edited. Enter or the loss of the focus keeps the text, Escape drops it.
DataGridCell {
    id: editor

    property string dataField
    property string before

    signal changed(string text)
    signal finished

    TextInputSquareSkin {
        objectName: "editor"
        anchors.fill: editor
        verticalAlignment: TextInput.AlignVCenter
        onAccepted: focus = false
        onActiveFocusChanged: {
            if (activeFocus)
                return
            if (text !== editor.before)
                editor.changed(text)
            editor.finished()
        }
        Keys.onEscapePressed: {
            text = editor.before
            focus = false
        }
        Component.onCompleted: {
            text = editor.before = editor.row[editor.dataField] ?? ""
            selectAll()
            forceActiveFocus()
        }
    }
}
