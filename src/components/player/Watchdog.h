#pragma once

#include "components/player/FadeOut.h"

namespace tessarune {

/// Looks at the playing entry ten times a second: it announces the position, gives up on an entry that stalls,
/// switches fallback music on and off, and decides when the entry fades out. What it counts belongs to the player,
/// not to an entry: a new entry resets nothing.
class Watchdog {
public:
    /// The gateway check is dispatched on `commands`; `gaveUp` runs once a load that stalled has been given up on.
    Watchdog(Clock& clock, Deck& deck, const PlayQueues& queues, EventDispatcher& bus, EventDispatcher& commands,
             PlayerHost& host, std::function<void()> gaveUp);

    void start();
    void stop() { timer_.stop(); }
    /// The request stays until an entry has been faded out for it.
    void requestSkip() { playNext_ = true; }
    /// Gives up on the entry whose load has failed. `report` opens the log line, which ends with the count of failures.
    void countFailure(const QString& report);
    bool isFading() const { return fadeOut_.isRunning(); }

private:
    void tick();
    // Each of these gives true when it has let go of the entry.
    /// `isHeard`: the position has moved on since the tick before.
    bool checkLoad(bool isHeard);
    bool checkPosition();
    bool fadeIf(bool due, Milliseconds delay, Milliseconds duration, const char* report);

    bool isGatewayCheckDue() const;

    Deck& deck_;
    const PlayQueues& queues_;
    EventDispatcher& bus_;
    EventDispatcher& commands_;
    PlayerHost& host_;
    std::function<void()> gaveUp_;
    FadeOut fadeOut_;
    Timer timer_;
    bool playNext_ = false;
    /// Failed entries in a row.
    int figeNumber_ = 0;
    /// Ticks in a row that have loaded too little, or stood still while loading.
    int figeLoading_ = 0;
    /// Ticks in a row at the same position.
    int figeLoaded_ = 0;
    /// What the entry had loaded when it last moved enough.
    qint64 lastBytesLoaded_ = 0;
    Milliseconds lastPosition_{};
    /// The sound near whose end the gateway was last checked: once a track, even when the check fails at once.
    std::weak_ptr<const Sound> gatewayCheckedFor_;
};

} // namespace tessarune
