#include "controllers/core/SilenceGuard.h"

#include "components/player/Boxplay.h"
#include "controllers/RadioCore.h"
#include "events/Commands.h"
#include "events/RadioEvents.h"
#include "models/ServerPlaylistItem.h"
#include "platform/Platform.h"

namespace tessarune {

SilenceGuard::SilenceGuard(const CoreContext& context)
    : core_(context.core), player_(context.player), minute_(context.platform.clock, [this] { breakSilence(); }) {
    reactions_ += core_.listen(RadioEvents::PLAYER_SECOURS_MODE_CHANGE, this, &SilenceGuard::followMode);
    reactions_ += core_.listen(RadioEvents::TIMER_SECOND, this, &SilenceGuard::leaveFallbackIfServiceAnswered);
}

void SilenceGuard::followMode() {
    if (core_.isSecoursMode)
        return minute_.startRepeating(1min);
    minute_.stop();
    if (std::exchange(hasIntervened_, false))
        renewSpentPlaylist();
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
