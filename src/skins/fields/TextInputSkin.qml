// The ordinary text field.
TextInputBase {
    placeholderTextColor: enabled ? Theme.textFaint : "#FFFFFF"
}
