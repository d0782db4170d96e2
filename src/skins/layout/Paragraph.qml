import QtQuick
import QtQuick.Layouts

// Running text: it wraps, and takes the width of its layout.
Label {
    Layout.fillWidth: true
    wrapMode: Text.Wrap
    elide: Text.ElideNone
    color: Theme.textMuted
}
