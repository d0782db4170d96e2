SegmentButtonBase {
    roundedLeft: true
}
