ThumbBase {}
