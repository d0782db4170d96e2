DataGridHeader {
    implicitHeight: 25
    label.font: Theme.captionFont
    label.color: Theme.textMuted
}
