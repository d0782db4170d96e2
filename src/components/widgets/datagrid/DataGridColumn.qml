import QtQuick

// One column of a `DataGrid`.
QtObject {
    property string headerText
    // Columns without a width share what the others leave.
    property real width: 0
    // The role, or the field of a row, that the plain cell shows and the editor edits.
    property string dataField: "label"
    property bool editable: false
    // A `DataGridCell` to show in place of the plain one.
    property Component itemRenderer
}
