// The button that confirms: one to a window.
ButtonBase {
    fillColor: Theme.accent
    labelColor: Theme.textOnAccent
    // Dimmed as one picture, or the dark label would sink into its fill.
    layer.enabled: !enabled
}
