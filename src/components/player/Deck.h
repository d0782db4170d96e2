#pragma once

#include "platform/audio/SoundCard.h"

#include <functional>

namespace tessarune {

struct QueueItem;

/// The current entry and how far it has got: the state that the transport and the watchdog share.
class Deck {
public:
    enum Status { STATUS_WAIT_QUEUE, STATUS_LOAD, STATUS_PLAY, STATUS_PAUSE };
    enum PlayType { CURRENT_TYPE_NORMAL, CURRENT_TYPE_URGENT };

    explicit Deck(std::function<void(bool playing)> playingChanged) : playingChanged_(std::move(playingChanged)) {}

    Status status() const { return status_; }
    void setStatus(Status status);
    bool isPlaying() const { return status_ == STATUS_LOAD || status_ == STATUS_PLAY; }
    /// From the kept position to the end of what has arrived.
    Milliseconds remaining() const;

    /// The entry and its sound stay after they have ended; both are null before the first.
    Shared<QueueItem> entry;
    Shared<Sound> sound;
    PlayType playType = CURRENT_TYPE_NORMAL;
    /// Stopped during a pause; null once a fade-out has taken it.
    std::unique_ptr<Channel> channel;
    /// As last seen by the watchdog, or set by a pause or a seek.
    Milliseconds position{};
    /// Every queue ran dry and the core was asked for more: the first entry that comes is taken at once.
    bool awaitsMore = false;

private:
    Status status_ = STATUS_WAIT_QUEUE;
    std::function<void(bool)> playingChanged_;
};

} // namespace tessarune
