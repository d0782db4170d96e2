// A field that narrows down what the screen shows.
TextInputBase {
    iconName: "filter25px"
    rightPadding: Math.max(Theme.gap, endRoom)
    placeholderTextColor: Theme.textMuted
    radius: height / 2
    borderVisible: false
    contentBackgroundColor: Theme.control
}
