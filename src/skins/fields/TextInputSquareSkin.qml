// A text field with square corners, for table cells.
TextInputBase {
    radius: 0
}
