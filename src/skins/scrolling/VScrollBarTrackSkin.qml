Pill {
    fillColor: "#14FFFFFF"
}
