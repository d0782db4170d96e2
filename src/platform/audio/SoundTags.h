#pragma once

#include <QString>

namespace tessarune {

/// What the ID3 tags of a sound say; a member that they do not give is empty.
struct SoundTags {
    QString songName;
    QString artist;
    QString album;
    QString genre;

    bool operator==(const SoundTags&) const = default;
};

} // namespace tessarune
