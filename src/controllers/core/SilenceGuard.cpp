#include "controllers/core/SilenceGuard.h"

#include "components/player/Boxplay.h"
#include "controllers/RadioCore.h"
#include "controllers/core/Fallback.h"
#include "controllers/core/PlaylistScheduler.h"
#include "controllers/core/SourceRules.h"
#include "events/Commands.h"
#include "events/RadioEvents.h"
#include "models/CCConfig.h"
#include "models/ServerPlaylistItem.h"
#include "platform/Platform.h"

namespace tessarune {
namespace {

/// When the player can tell neither that a playlist request is on its way nor that it has failed: longer than a lost
/// or refused one waits before it is made again.
constexpr int SILENCE_LIMIT_SECONDS = 70;
/// How long a playlist request may keep the shop silent before fallback music covers the wait. The shop may be silent
/// for 20 s at most; the cover is heard within a second or two of its start. A service that answers does so well
/// before, and one that hangs or trickles fails only after the transport's half a minute.
constexpr int COVER_AFTER_SECONDS = 15;
/// A playlist no longer than this is not asked for again when it has played, as at the end of a track.
constexpr int SHORT_PLAYLIST_SECONDS = 60;

} // namespace

SilenceRule silenceRule(PlaylistRequest request, bool holdsPlaylist, bool covering) {
    // The cover's rotation has ended and the playlist is still awaited.
    if (covering)
        return {1, Remedy::Cover};
    switch (request) {
    case PlaylistRequest::OnItsWay:
        return {COVER_AFTER_SECONDS, Remedy::Cover};
    // Nothing is on its way, and asking again at once would only fail again.
    case PlaylistRequest::Failed:
    case PlaylistRequest::Released:
        return {1, Remedy::Fallback};
    case PlaylistRequest::None:
        break;
    }
    // The hour's last tracks failed to load, and so no track's end asked for more.
    return holdsPlaylist ? SilenceRule{1, Remedy::AskAgain} : SilenceRule{SILENCE_LIMIT_SECONDS, Remedy::Fallback};
}

SilenceGuard::SilenceGuard(const CoreContext& context, PlaylistScheduler& playlists, Fallback& fallback)
    : core_(context.core), player_(context.player), playlists_(playlists), fallback_(fallback),
      minute_(context.platform.clock, [this] { breakSilence(); }) {
    reactions_ += core_.listen(RadioEvents::PLAYER_SECOURS_MODE_CHANGE, this, &SilenceGuard::followMode);
    reactions_ += core_.listen(RadioEvents::TIMER_SECOND, this, &SilenceGuard::leaveFallbackIfServiceAnswered);
    reactions_ += core_.listen(RadioEvents::TIMER_SECOND, this, &SilenceGuard::watchForSilence);
    reactions_ += core_.listen(RadioEvents::PLAYLIST_STARTED, this, &SilenceGuard::endCoverOnceAnswered);
}

void SilenceGuard::followMode() {
    if (core_.isSecoursMode) {
        // The mode's rotation has replaced the cover's.
        covering_ = false;
        return minute_.startRepeating(1min);
    }
    minute_.stop();
    if (std::exchange(hasIntervened_, false))
        renewSpentPlaylist();
    if (!std::exchange(coversMissingPlaylist_, false) || !isProgrammeDue())
        return;
    // The playlist held is of an hour gone by, or spent: the loop asks only when none is held.
    renewSpentPlaylist();
    // The service answers again, but the hour's playlist has not come yet: the rotation goes on, and the playing
    // entry is followed by the next one instead of silence.
    if (!core_.playlistActual) {
        CORE_LOG.warn("Still no playlist to play: fallback music meanwhile");
        enterFallback();
    }
}

void SilenceGuard::watchForSilence() {
    if (covering_ && !core_.shopIsOpen())
        endCover();
    // An entry that stalls is as silent as none, and may be followed by silence: its seconds count.
    const double remaining = player_.getRemainTimeMS();
    const bool moving = !player_.isIdle() && remaining != std::exchange(lastRemaining_, remaining);
    const bool due =
        isShopDue() && (!core_.playlistActual || core_.playlistActual->total_duration > SHORT_PLAYLIST_SECONDS);
    withoutMusic_ = due && !moving && !player_.isPaused() ? withoutMusic_ + 1 : 0;
    // While the hour's tracks wait in the queue, four failed loads start fallback mode.
    if (player_.getCurrentQueueLen() > 0)
        return;
    const SilenceRule rule = silenceRule(playlists_.request(), core_.playlistActual != nullptr, covering_);
    // Only a cover may come before the last entry has been given up on: it waits behind it in the urgent queue.
    if (withoutMusic_ < rule.seconds || (rule.remedy != Remedy::Cover && !player_.isIdle()))
        return;
    switch (rule.remedy) {
    case Remedy::AskAgain:
        // Not a remedy the shop hears: the silence goes on counting towards the bound of the cover that may follow.
        CORE_LOG.warn("The hour's tracks are spent: ask for more");
        return renewSpentPlaylist();
    case Remedy::Cover:
        withoutMusic_ = 0;
        return startCover();
    case Remedy::Fallback:
        withoutMusic_ = 0;
        CORE_LOG.warn(playlists_.request() == PlaylistRequest::None
                          ? "No playlist to play: fallback music meanwhile"
                          : "The playlist request failed: fallback music meanwhile");
        return enterFallback();
    }
}

void SilenceGuard::startCover() {
    if (!covering_)
        CORE_LOG.warn("The playlist is slow to come: fallback music meanwhile");
    covering_ = fallback_.cover();
}

void SilenceGuard::endCover() {
    covering_ = false;
    fallback_.endCover();
}

// The playlist has come. A cover fades out, as for a change of play mode. Fallback mode ends as when a gateway check
// succeeds: the playing entry plays to its end, and the hour's tracks follow it.
void SilenceGuard::endCoverOnceAnswered() {
    if (covering_)
        endCover();
    else if (coversMissingPlaylist_ && core_.isSecoursMode)
        core_.setSecoursMode(false);
}

void SilenceGuard::enterFallback() {
    core_.setSecoursMode(true);
    coversMissingPlaylist_ = core_.isSecoursMode;
}

// What the loop reads of the opening hours is a second old at most.
bool SilenceGuard::isShopDue() const {
    return !core_.isSecoursMode && core_.isUserLogged && core_.isPlayerView && core_.cconfig && core_.adminParams &&
           core_.shopIsOpen() && isModeAllowed(core_.cconfig->last_played_type, *core_.adminParams);
}

bool SilenceGuard::isProgrammeDue() const {
    return isShopDue() && player_.getCurrentQueueLen() == 0;
}

void SilenceGuard::breakSilence() {
    if (!player_.isIdle())
        return;
    hasIntervened_ = true;
    core_.secoursModeReload();
    if (!core_.isCheckingGateway)
        player_.dispatch(Commands::CHECK_GATEWAY);
}

void SilenceGuard::leaveFallbackIfServiceAnswered() {
    if (hasIntervened_ && core_.isInternetUp)
        core_.setSecoursMode(false);
}

// The hour's tracks have all failed in turn, and no track's end will come to ask for more.
void SilenceGuard::renewSpentPlaylist() {
    if (!core_.playlistActual || player_.getCurrentQueueLen() > 0 || !core_.isTimeInOpenHour())
        return;
    const int page = std::exchange(core_.playlistActual, nullptr)->page_ruzizi;
    core_.getPlaylist(nullptr, page);
}

} // namespace tessarune
