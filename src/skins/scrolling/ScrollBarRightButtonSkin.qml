ScrollArrowBase {
    iconName: "chevron_right"
    pressedColor: "#000000"
}
