#pragma once

#include "controllers/core/CoreContext.h"
#include "events/Subscription.h"
#include "platform/clock/Timer.h"

namespace tessarune {

/// Keeps fallback mode from ending in silence. The rotation is refilled, and the service looked for, near the end of a
/// track; when no track plays, for the device has none or the last one is broken, this does both once a minute.
class SilenceGuard {
public:
    explicit SilenceGuard(const CoreContext& context);

private:
    void followMode();
    void breakSilence();
    void leaveFallbackIfServiceAnswered();
    void renewSpentPlaylist();

    RadioCore& core_;
    Boxplay& player_;
    /// Since fallback mode last began.
    bool hasIntervened_ = false;
    Timer minute_;
    Subscriptions reactions_;
};

} // namespace tessarune
