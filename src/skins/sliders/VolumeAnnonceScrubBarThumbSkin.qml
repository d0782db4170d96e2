ThumbBase {
    dotFill: Theme.announcement
}
