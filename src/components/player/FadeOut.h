#pragma once

#include "components/player/Deck.h"
#include "components/player/PlayQueue.h"
#include "platform/clock/Timer.h"

namespace tessarune {

class EventDispatcher;
class PlayerHost;

/// The end of an entry: it takes the channel off the deck, so that the next entry may start while this one dies
/// away, and asks the core for more music when none is left. One fade-out runs at a time.
class FadeOut {
public:
    FadeOut(Clock& clock, Deck& deck, const PlayQueues& queues, EventDispatcher& bus, PlayerHost& host);

    void start(Milliseconds delay, Milliseconds duration);
    bool isRunning() const { return channel_ != nullptr; }

private:
    void end();
    void askNextPlaylist();

    Deck& deck_;
    const PlayQueues& queues_;
    EventDispatcher& bus_;
    PlayerHost& host_;
    std::unique_ptr<Channel> channel_;
    Timer timer_;
};

} // namespace tessarune
