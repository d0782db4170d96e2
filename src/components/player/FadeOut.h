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

    Deck& deck_;
    const PlayQueues& queues_;
    EventDispatcher& bus_;
    PlayerHost& host_;
    std::unique_ptr<Channel> channel_;
    Timer timer_;
};

/// When the deck waits and no entry is left to take, as at the end of the hour's last track or when its load has been
/// given up on: the fallback rotation is renewed, and in opening hours the hour's playlist is asked for again.
void askForMoreWhenDry(Deck& deck, const PlayQueues& queues, PlayerHost& host);

} // namespace tessarune
