import QtQuick

// The root of a column's `itemRenderer`. Cells are recycled, so keep no state in them.
Item {
    readonly property DataGridSlot slot: parent as DataGridSlot
    // The row's roles, or its fields where the model is a plain list.
    readonly property var row: slot ? slot.row : ({})
    readonly property int rowIndex: slot ? slot.rowIndex : -1
    readonly property int columnIndex: slot ? slot.columnIndex : -1
}
