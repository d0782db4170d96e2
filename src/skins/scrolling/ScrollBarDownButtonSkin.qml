ScrollArrowBase {
    iconName: "chevron_down"
    pressedColor: "#DEEBFF"
}
