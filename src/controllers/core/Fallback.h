#pragma once

#include "controllers/core/CoreContext.h"

#include <functional>

namespace tessarune {

/// The switch to the music kept on the device, which plays in rotation from the player's urgent queue.
class Fallback {
public:
    explicit Fallback(const CoreContext& context) : core_(context.core), player_(context.player) {}

    /// `rebuild` replaces the core's `secoursQueueList` by a new shuffle of what the device holds.
    void setListMaker(std::function<void()> rebuild) { rebuildList_ = std::move(rebuild); }

    void setOn(bool on);
    /// Does nothing to the queue when there is no music.
    void refill();

private:
    void rebuildList();
    void queueRotation();

    RadioCore& core_;
    Boxplay& player_;
    std::function<void()> rebuildList_;
};

} // namespace tessarune
