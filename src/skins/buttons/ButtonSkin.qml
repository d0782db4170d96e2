// The ordinary push button.
ButtonBase {
    fillColor: over ? "#A29EA7" : Theme.control
    labelColor: over ? Theme.ground : Theme.text
}
