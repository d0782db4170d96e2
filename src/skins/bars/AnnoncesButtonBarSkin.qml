// The tabs that switch between the pages of a window.
ButtonBarBase {
    middleButton: AnnoncesBarButtonSkin {}
}
