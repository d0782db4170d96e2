Pill {
    fillColor: Theme.textFaint
}
