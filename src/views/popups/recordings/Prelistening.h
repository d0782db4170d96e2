#pragma once

#include "models/MediaMP3.h"

namespace tessarune {

/// What `playMedia` of the core is given to play a message, an announcement or one file of a folder at once.
inline Record prelistening(const MediaMP3& media, const QString& type) {
    return {{"label", media.label}, {"src", media.getMediaUrl()}, {"duration", media.duration}, {"type", type}};
}

} // namespace tessarune
