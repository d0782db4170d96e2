// A plain row without a face of its own, for a list that has a background.
MobileListRenderer {
    fillColor: "transparent"
}
