// The grid of account groups: its rows are selected, and edited in place.
DataGrid {
    headerRenderer: DGGroupesHeaderRenderer {}
    alternatingRowColors: [Theme.panel]
}
