// The field of a combo box, which draws the frame around it.
TextInputBase {
    leftPadding: 12
    rightPadding: 0
    background: null
}
