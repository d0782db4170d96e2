Pill {
    implicitHeight: 4
    fillColor: "#26FFFFFF"
}
