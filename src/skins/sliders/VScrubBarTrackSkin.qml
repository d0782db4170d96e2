Pill {
    implicitWidth: 12
    fillColor: "#26FFFFFF"
}
