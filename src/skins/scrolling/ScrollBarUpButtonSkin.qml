ScrollArrowBase {
    iconName: "chevron_up"
    pressedColor: "#DEEBFF"
}
