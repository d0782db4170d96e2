#pragma once

#include "platform/Shared.h"
#include "platform/Value.h"

namespace tessarune {

struct MediaMP3;

/// One entry of the player's queues. A value: a copy shares nothing but the media.
struct QueueItem {
    static constexpr char TYPE_MP3[] = "mp3";
    static constexpr char TYPE_MESSAGE[] = "msg";
    static constexpr char TYPE_PUB[] = "pub";

    NullableText label;
    /// The address to load: an http address, or a file address for fallback music.
    NullableText source;
    /// In seconds, as the entry's producer knows it.
    int duration = 0;
    /// Chooses the volume; any other than the three types plays at full level.
    NullableText type;
    NullableText artist;
    /// Null for the time signal, fallback music and a media played on command.
    Shared<MediaMP3> media;
    /// A mandatory advertisement: each load is counted with the service.
    bool CCP_MANDATORY = false;
    /// The slot of that advertisement.
    int CCP_ID = 0;
    /// Set for a media played on command: every host that its source leads to, through redirects too, must end with
    /// it.
    QString hostSuffix;

    QueueItem clone() const { return *this; }
    /// Every field under its own name, but the player's own `hostSuffix`.
    Record object() const;

    bool operator==(const QueueItem&) const = default;
};

} // namespace tessarune
