PictureSelectorTile {
    iconName: "ico_programmation"
}
