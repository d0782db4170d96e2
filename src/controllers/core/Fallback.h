#pragma once

#include "controllers/core/CoreContext.h"

namespace tessarune {

/// The switch to the music kept on the device, which plays in rotation from the player's urgent queue.
class Fallback {
public:
    explicit Fallback(const CoreContext& context)
        : core_(context.core), player_(context.player), music_(context.fallbackMusic) {}

    void setOn(bool on);
    /// Does nothing to the queue when there is no music.
    void refill();

private:
    void queueRotation();

    RadioCore& core_;
    Boxplay& player_;
    SynchroSecours& music_;
};

} // namespace tessarune
