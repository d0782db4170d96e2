VScrollBarTrackSkin {}
