#pragma once

#include "platform/audio/SoundTags.h"

#include <QByteArrayView>

namespace tessarune::Id3 {

inline constexpr qsizetype V1_SIZE = 128;
inline constexpr qsizetype V2_HEADER_SIZE = 10;

/// The size of the version 2 tag that `bytes` begin with, header included; 0 when they begin with none.
qsizetype v2Size(QByteArrayView bytes);
/// Reads a version 2 tag. Of one that is cut short, it reads what lies before the cut.
SoundTags readV2(QByteArray tag);
/// Reads the last 128 bytes of a file. The genre is given by its number.
SoundTags readV1(QByteArrayView tail);

} // namespace tessarune::Id3
