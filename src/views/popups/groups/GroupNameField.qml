import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// The name of a dated group. It reads as a heading until the pencil makes a field of it.
RowLayout {
    id: line

    required property GroupFormPresenter presenter

    spacing: Theme.gapTiny

    TextInputSkin {
        id: field
        objectName: "ti_label"
        Layout.fillWidth: true
        Layout.preferredWidth: readOnly ? Math.ceil(written.advanceWidth) + leftPadding + rightPadding + 2 : 360
        Layout.maximumWidth: Layout.preferredWidth
        verticalAlignment: TextInput.AlignVCenter
        topPadding: 0
        bottomPadding: 0
        leftPadding: readOnly ? 0 : padding
        rightPadding: readOnly ? 0 : padding
        font: Theme.headingFont
        readOnly: !line.presenter.nameEditable
        activeFocusOnPress: !readOnly
        borderVisible: !readOnly
        contentBackgroundColor: readOnly ? "transparent" : Theme.sunken
        placeholderText: readOnly ? "" : qsTrId("all_name")
        text: line.presenter.name
        onTextEdited: line.presenter.typeName(text)

        TextMetrics {
            id: written
            font: field.font
            text: field.text
        }
    }
    IconButton {
        objectName: "bp_rename"
        visible: !line.presenter.isDefault
        iconName: "editpencil24x24"
        iconSize: 20
        checked: line.presenter.nameEditable
        tip: qsTrId("groups_rename")
        onClicked: {
            line.presenter.unlockName()
            field.forceActiveFocus()
        }
    }
    Item {
        Layout.fillWidth: true
    }
}
