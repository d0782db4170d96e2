// The filter field for use inside a panel or a form.
TextInputHomeFilterSkin {
    radius: Theme.radius
    borderVisible: true
    contentBackgroundColor: Theme.sunken
}
