// An information icon, which shows its `explanation` at a tap.
IconButton {
    property alias explanation: bubble.text

    iconName: "infosection"
    iconColor: Theme.textMuted

    Tip {
        id: bubble

        delay: 0
    }
}
