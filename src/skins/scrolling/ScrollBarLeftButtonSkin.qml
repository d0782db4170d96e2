ScrollArrowBase {
    iconName: "chevron_left"
    pressedColor: "#000000"
}
