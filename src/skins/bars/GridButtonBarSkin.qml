// The weekday bar of the weekly editors.
ButtonBarBase {
    even: true
    middleButton: GridBarButtonSkin {}
}
