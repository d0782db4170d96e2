// The weekday bar of the weekly editors.
ButtonBarBase {
    middleButton: GridBarButtonSkin {}
}
