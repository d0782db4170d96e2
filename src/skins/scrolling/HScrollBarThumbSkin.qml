VScrollBarThumbSkin {}
