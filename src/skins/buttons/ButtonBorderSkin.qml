// An outlined button, for what matters least.
ButtonBase {
    borderColor: Theme.outline
}
