PictureSelectorTile {
    iconName: "ambiances"
}
