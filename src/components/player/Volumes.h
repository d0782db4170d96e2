#pragma once

namespace tessarune {

struct QueueItem;

/// The volumes and mutes that the shop has chosen, and the levels that follow from them.
struct Volumes {
    double music = 1;
    double messages = 1;
    double pubs = 1;
    bool muted = false;
    bool messagesMuted = false;
    bool pubsMuted = false;

    /// The level of the channel that plays the entry.
    double getTypeVolume(const QueueItem& entry) const;
    /// The level over all channels. Music thus gets its volume twice, which the stored volumes of every shop rely on.
    double globalLevel(double master) const { return muted ? 0 : master * music; }
};

} // namespace tessarune
