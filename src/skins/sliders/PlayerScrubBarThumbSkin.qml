ThumbBase {
    implicitWidth: 16
    implicitHeight: 16
    fillColor: Theme.accent
}
