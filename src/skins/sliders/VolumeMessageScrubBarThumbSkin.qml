ThumbBase {
    dotFill: Theme.message
}
