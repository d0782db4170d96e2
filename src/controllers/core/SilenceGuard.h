#pragma once

#include "controllers/core/CoreContext.h"
#include "events/Subscription.h"
#include "platform/clock/Timer.h"

namespace tessarune {

class Fallback;
class PlaylistScheduler;
enum class PlaylistRequest;

/// What ends a silence of the open shop.
enum class Remedy {
    /// Ask again for the hour's playlist, which the player has spent.
    AskAgain,
    /// Fallback music while the playlist is on its way, outside fallback mode.
    Cover,
    /// Fallback mode.
    Fallback,
};

struct SilenceRule {
    /// Seconds in a row in which nothing moved before the remedy.
    int seconds;
    Remedy remedy;

    bool operator==(const SilenceRule&) const = default;
};

/// How long may a silence of the open shop last, and what ends it. `holdsPlaylist`: a playlist of the hour is held,
/// and has nothing left to play; `covering`: fallback music covers the wait for one.
SilenceRule silenceRule(PlaylistRequest request, bool holdsPlaylist, bool covering);

/// Keeps the open shop from silence when the hour's playlist is missing, and fallback mode from ending in silence.
///
/// In fallback mode, the rotation is refilled, and the service looked for, near the end of a track; when no track
/// plays, for the device has none or the last one is broken, this does both once a minute.
///
/// Outside it, when the open shop has nothing to play, `silenceRule` says what to do. A playlist request that is on its
/// way is covered with fallback music before the silence would pass its bound; the cover goes on through a failure of
/// the request and the request made again, and ends with a fade when the playlist comes. A request that has failed
/// starts fallback mode, which ends as after an outage, or when the playlist comes; when it ends without one, the
/// hour's playlist is asked for again.
class SilenceGuard {
public:
    SilenceGuard(const CoreContext& context, PlaylistScheduler& playlists, Fallback& fallback);

private:
    void followMode();
    void watchForSilence();
    void endCoverOnceAnswered();
    void enterFallback();
    void startCover();
    void endCover();
    /// The shop should hear the hour's music.
    bool isShopDue() const;
    /// And nothing of it is queued.
    bool isProgrammeDue() const;
    void breakSilence();
    void leaveFallbackIfServiceAnswered();
    void renewSpentPlaylist();

    RadioCore& core_;
    Boxplay& player_;
    PlaylistScheduler& playlists_;
    Fallback& fallback_;
    /// Since fallback mode last began.
    bool hasIntervened_ = false;
    /// Seconds in a row in which the open shop heard nothing move, outside fallback mode and pauses.
    int withoutMusic_ = 0;
    /// What the entry had left to play at the last second.
    double lastRemaining_ = 0;
    /// Fallback mode began for want of the hour's playlist.
    bool coversMissingPlaylist_ = false;
    /// Fallback music covers the wait for a playlist that is on its way, outside the mode.
    bool covering_ = false;
    Timer minute_;
    Subscriptions reactions_;
};

} // namespace tessarune
