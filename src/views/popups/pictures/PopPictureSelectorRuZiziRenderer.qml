PictureSelectorTile {
    iconName: "createplaylist24x24"
}
