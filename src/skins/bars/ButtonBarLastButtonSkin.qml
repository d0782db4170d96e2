SegmentButtonBase {
    roundedRight: true
}
