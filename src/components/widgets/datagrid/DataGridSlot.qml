import QtQuick

// The place of one cell in a `DataGrid`. A recycled row keeps its cells and gives them another `row`.
Loader {
    property var row
    property int rowIndex
    property int columnIndex
}
