#pragma once

#include "controllers/core/CoreContext.h"

namespace tessarune {

class PlaylistScheduler;
struct QueueItem;

/// The switch to the music kept on the device, which plays in rotation from the player's urgent queue.
///
/// Besides the mode, the same music can cover the wait for a playlist that is slow to come: a cover changes nothing
/// else (the screens, the service's state and its checks are left alone), and it ends as a change of play mode does.
class Fallback {
public:
    Fallback(const CoreContext& context, PlaylistScheduler& playlists)
        : core_(context.core), player_(context.player), music_(context.fallbackMusic), playlists_(playlists) {}

    void setOn(bool on);
    /// Does nothing to the queue when there is no music.
    void refill();

    /// Queues a rotation, outside the mode. False when the device has no fallback music.
    bool cover();
    /// Drops the cover's entries and fades out the one that plays; the other urgent entries stay.
    void endCover();

private:
    /// Where the urgent entries that are not fallback music, and wait, play.
    enum class Waiting { First, AfterFirstTrack };
    void queueRotation(Waiting waiting);

    RadioCore& core_;
    Boxplay& player_;
    SynchroSecours& music_;
    PlaylistScheduler& playlists_;
};

/// An entry of the fallback rotation: a track of the device's own.
bool isFallbackEntry(const QueueItem& entry);

} // namespace tessarune
