#pragma once

// What events and commands carry. The records are only named here: a listener includes those that it reads.

#include "platform/Shared.h"
#include "platform/Value.h"
#include "platform/audio/SoundTags.h"

#include <QTime>

namespace tessarune {

class CCModelItem;
struct AmbianceItem;
struct AmbianceObjectItem;
struct CCBlacklistItem;
struct CCFavorisItem;
struct CCModelGroupeItem;
struct CCMsgItem;
struct CCMsgsGroupeItem;
struct CCMsgsPeriodsItem;
struct CCPubItem;
struct CCPubsPeriodsItem;
struct CCVolGroupeItem;
struct CCVolumeItem;
struct MediaMP3;
struct PickItem;
struct QueueItem;
struct Radio;
struct ServerPlaylistItem;

/// How much of the playing track has arrived.
struct LoadProgressNotice {
    qint64 bytesLoaded = 0;
    qint64 bytesTotal = 0;
};

/// The tags of the playing track, as soon as they are readable.
struct Id3Notice {
    /// The address that the track was loaded from.
    QString url;
    SoundTags tags;
};

/// A message group to save, and the group whose slots it starts with (null for none).
struct MsgsGroupSave {
    Shared<CCMsgsGroupeItem> dest;
    Shared<CCMsgsGroupeItem> source;
};

} // namespace tessarune
