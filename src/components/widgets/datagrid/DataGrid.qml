import QtQuick
import QtQuick.Templates as T
import Tessarune.Controls

// Recycled rows in columns, under a row of headers. Use it through one of its skins.
T.Control {
    id: grid

    // An item model, or a list of objects.
    property var model
    property list<DataGridColumn> columns
    property Component headerRenderer
    property real rowHeight: Theme.touchSize
    property bool selectable: true
    property int selectedIndex: -1
    // The column whose header is outlined.
    property int selectedColumn: -1
    property bool borderVisible: true
    property color borderColor: Theme.outline
    property color contentBackgroundColor: Theme.sunken
    property color chromeColor: Theme.neutralChrome
    property var alternatingRowColors: []
    property color rowSeparatorColor: Theme.line
    property color rollOverColor: Theme.hover
    property color selectionColor: Theme.accentDim
    property color caretColor: Theme.accent
    readonly property alias count: body.count
    // The row and the column of the cell that is being edited, or -1.
    property int editedRow: -1
    property int editedColumn: -1

    // Where each column starts, and where the last one ends.
    readonly property var edges: {
        const all = Array.from(columns)
        const free = body.rowWidth - all.reduce((sum, column) => sum + column.width, 0)
        const share = Math.max(0, free) / all.filter(column => column.width <= 0).length
        let edge = 0
        return [0].concat(all.map(column => Math.round(edge += column.width > 0 ? column.width : share)))
    }

    // The user has changed the text of a cell. The grid does not write to its model: that is for the owner.
    signal edited(int row, int column, string text)

    // Ends the edit that is under way, as a tap elsewhere would.
    function commitEdit() {
        if (editedRow >= 0)
            forceActiveFocus()
    }

    function select(row: int) {
        commitEdit()
        selectedIndex = row
        body.positionViewAtIndex(row, ListView.Contain)
    }

    function edit(row: int, column: int) {
        if (row < 0 || !columns[column].editable)
            return
        select(row)
        editedColumn = column
        editedRow = row
    }

    implicitWidth: 89
    implicitHeight: 84
    padding: borderVisible ? 1 : 0
    opacity: enabled ? 1 : Theme.disabledOpacity
    focusPolicy: selectable ? Qt.StrongFocus : Qt.NoFocus
    Keys.onUpPressed: select(Math.min(count - 1, Math.max(0, selectedIndex - 1)))
    Keys.onDownPressed: select(Math.min(count - 1, selectedIndex + 1))

    background: Rectangle {
        color: grid.contentBackgroundColor
        border.width: grid.padding
        border.color: Theme.tinted(grid.borderColor, grid.chromeColor)
    }

    contentItem: Item {
        Rectangle {
            id: head

            objectName: "headers"
            width: parent.width
            height: headers.height
            color: Theme.tinted(Theme.raised, grid.chromeColor)

            Row {
                id: headers

                Repeater {
                    model: grid.columns.length

                    DataGridSlot {
                        required property int index

                        width: grid.edges[index + 1] - grid.edges[index]
                        row: ({headerText: grid.columns[index].headerText, selected: index === grid.selectedColumn,
                               chromeColor: grid.chromeColor})
                        columnIndex: index
                        sourceComponent: grid.headerRenderer
                    }
                }
            }
        }

        Rectangle {
            id: rule

            y: head.height
            width: parent.width
            height: 1
            color: Theme.tinted(Theme.outline, grid.chromeColor)
        }

        ScrollList {
            id: body

            property int countBefore: 0

            y: rule.y + rule.height
            width: parent.width
            height: parent.height - y
            spacing: 0
            model: grid.model
            delegate: gridRow
            // The edited row may be recycled next.
            onMovementStarted: grid.commitEdit()
            onCountChanged: {
                // After a removal, the index would name the next row.
                if (count < countBefore)
                    grid.selectedIndex = -1
                countBefore = count
            }
        }

        Repeater {
            model: Math.max(0, grid.columns.length - 1)

            Rectangle {
                required property int index

                x: grid.edges[index + 1]
                width: 1
                height: grid.availableHeight
                color: Theme.outline
            }
        }
    }

    Component {
        id: gridRow

        T.ItemDelegate {
            id: line

            required property int index
            required property var model
            readonly property var fields: Array.isArray(grid.model) ? model.modelData : model
            readonly property var colors: grid.alternatingRowColors

            objectName: "row" + index
            width: body.rowWidth
            height: grid.rowHeight
            highlighted: grid.selectable && index === grid.selectedIndex
            onClicked: {
                // The first tap selects, so that a row can be chosen without the keyboard coming up.
                if (highlighted)
                    grid.edit(index, Math.max(0, grid.edges.findIndex(edge => edge > pressX) - 1))
                else if (grid.selectable)
                    grid.select(index)
            }

            background: Rectangle {
                color: line.highlighted ? grid.selectionColor
                     : grid.selectable && line.Pointer.resting ? grid.rollOverColor
                     : line.colors.length > 0 ? line.colors[Math.max(0, line.index) % line.colors.length] : "#FFFFFF"
                border.width: line.highlighted && grid.visualFocus ? 1 : 0
                border.color: grid.caretColor

                Rectangle {
                    y: line.height - height
                    width: line.width
                    height: 1
                    color: grid.rowSeparatorColor
                }
            }

            Repeater {
                model: grid.columns.length

                DataGridSlot {
                    required property int index
                    readonly property bool editing: line.index >= 0 && line.index === grid.editedRow
                                                    && index === grid.editedColumn

                    x: grid.edges[index]
                    width: grid.edges[index + 1] - x
                    height: line.height
                    row: line.fields
                    rowIndex: line.index
                    columnIndex: index
                    sourceComponent: editing ? editorCell : grid.columns[index].itemRenderer ?? plainCell
                }
            }
        }
    }

    Component {
        id: plainCell

        DataGridCell {
            id: cell

            Label {
                x: 12
                width: cell.width - 2 * x
                height: cell.height
                text: cell.row[grid.columns[cell.columnIndex]?.dataField] ?? ""
                mayElide: true
            }
        }
    }

    Component {
        id: editorCell

        DataGridEditor {
            dataField: grid.columns[columnIndex]?.dataField ?? ""
            onChanged: text => grid.edited(grid.editedRow, grid.editedColumn, text)
            onFinished: grid.editedRow = -1
        }
    }
}
