SegmentButtonBase {}
