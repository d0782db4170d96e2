#pragma once

#include "sound/Sound.h"

#include <QByteArray>
#include <QString>

namespace tessarune::demo {

/// MP3 frames at a constant bit rate, without any tag.
QByteArray encodeMp3(const Sound& sound);
/// An ID3v2.3 tag to put before the frames. Empty texts and the year 0 are left out.
QByteArray id3Tag(const QString& title, const QString& artist, const QString& album = {}, int year = 0);

} // namespace tessarune::demo
