ThumbBase {
    implicitWidth: 24
    implicitHeight: 24
}
