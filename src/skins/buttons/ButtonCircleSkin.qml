// A filled and outlined button, round unless it is given another `radius`.
ButtonBase {
    radius: height / 2
    fillColor: Theme.control
    borderColor: Theme.outline
}
