import QtQuick

// An hour or a minute of a time, typed or chosen. Its values open as a table of ten to a column, so that a column holds
// one tens digit and any value is a tap away.
ComboBoxSkin {
    columnLength: 10
    inputMethodHints: Qt.ImhDigitsOnly
}
