// A weekday: only its label shows, light when it is selected.
BarButtonBase {
    horizontalPadding: 12
    font.pixelSize: 18
    labelColor: checked ? "#F4F2F3" : "#7A7778"
}
