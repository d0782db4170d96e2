// What the buttons of all bars share. The bar says which one is `checked`.
ButtonBase {
    labelColor: checked ? "#F4F2F3" : Theme.textFaint
    iconColor: Theme.tinted(labelColor, chromeColor)
    // A disabled bar has already dimmed its buttons.
    opacity: enabled || (parent && !parent.enabled) ? 1 : Theme.disabledOpacity
}
