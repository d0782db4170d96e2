ThumbBase {
    dotFill: Theme.text
}
