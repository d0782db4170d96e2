#pragma once

#include <QImage>

namespace tessarune {

/// How a picture is cut for its place on screen. All in device pixels.
struct PictureCut {
    QSize size;
    /// Fill the place and lose the edges, or show the whole picture within it.
    bool crop = true;
    int radius = 0;

    bool operator==(const PictureCut&) const = default;
};

/// Decodes a JPEG or PNG file straight to its place; null when it is corrupt or absurdly large. Any thread may call it.
QImage decodePicture(QIODevice& file, const PictureCut& cut);

} // namespace tessarune
