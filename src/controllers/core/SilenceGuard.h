#pragma once

#include "controllers/core/CoreContext.h"
#include "events/Subscription.h"
#include "platform/clock/Timer.h"

namespace tessarune {

/// Keeps fallback mode from ending in silence. The rotation is refilled, and the service looked for, near the end of a
/// track; when no track plays, for the device has none or the last one is broken, this does both once a minute.
///
/// Outside fallback mode, when the open shop has had nothing to play for a while, it asks again for the hour's playlist
/// that the player has spent without reaching a track's end, or starts fallback mode for want of one: a service that
/// refuses or loses that request fails no track, so nothing else would.
class SilenceGuard {
public:
    explicit SilenceGuard(const CoreContext& context);

private:
    void followMode();
    void watchForSilence();
    void enterFallback();
    /// The shop should hear the hour's music, and nothing of it is queued.
    bool isProgrammeDue() const;
    void breakSilence();
    void leaveFallbackIfServiceAnswered();
    void renewSpentPlaylist();

    RadioCore& core_;
    Boxplay& player_;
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
