import QtQuick.Layouts

// A caption, with the controls that it names after it.
RowLayout {
    id: row

    property alias label: caption.text
    property real labelWidth: 180

    spacing: 12
    Layout.fillWidth: true
    Layout.fillHeight: false
    Layout.minimumHeight: Theme.touchSize

    Paragraph {
        id: caption

        Layout.fillWidth: false
        Layout.preferredWidth: row.labelWidth
        opacity: enabled ? 1 : Theme.disabledOpacity
    }
}
