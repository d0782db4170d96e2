#pragma once

#include "controllers/core/CoreContext.h"
#include "events/Subscription.h"
#include "platform/clock/Timer.h"

namespace tessarune {

class PlaylistScheduler;

/// Keeps fallback mode from ending in silence. The rotation is refilled, and the service looked for, near the end of a
/// track; when no track plays, for the device has none or the last one is broken, this does both once a minute.
///
/// Outside fallback mode, when the open shop has nothing to play, it starts fallback mode at once if the last playlist
/// request was refused or lost: a service that does so fails no track, so nothing else would, and no playlist is on its
/// way. It asks again at once for the hour's playlist that the player has spent without reaching a track's end, for its
/// last tracks failed to load. While a request is on its way, it waits three seconds, and then starts fallback mode
/// meanwhile. Fallback mode that covers a missing playlist ends as after an outage, or as soon as the playlist comes;
/// when it ends without one, the hour's playlist is asked for again.
class SilenceGuard {
public:
    SilenceGuard(const CoreContext& context, PlaylistScheduler& playlists);

private:
    void followMode();
    void watchForSilence();
    void endCoverOnceAnswered();
    void enterFallback();
    /// The shop should hear the hour's music, and nothing of it is queued.
    bool isProgrammeDue() const;
    void breakSilence();
    void leaveFallbackIfServiceAnswered();
    void renewSpentPlaylist();

    RadioCore& core_;
    Boxplay& player_;
    PlaylistScheduler& playlists_;
    /// Since fallback mode last began.
    bool hasIntervened_ = false;
    /// Seconds in a row in which the open shop had nothing to play, outside fallback mode.
    int withoutMusic_ = 0;
    /// Fallback mode began for want of the hour's playlist.
    bool coversMissingPlaylist_ = false;
    Timer minute_;
    Subscriptions reactions_;
};

} // namespace tessarune
