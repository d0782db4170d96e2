// The programme calendar: a column of titles, then weeks. Its cells draw everything, and nothing is selected.
DataGrid {
    headerRenderer: DGHeaderRenderer {}
    rowHeight: 36
    selectable: false
    alternatingRowColors: [Theme.sunken]
    rowSeparatorColor: "transparent"
}
