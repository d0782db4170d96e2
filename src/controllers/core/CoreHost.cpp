/*
 * Passes what the player, the service client and the configuration ask on to the core, so an
 * answer reflects the core's state at the moment of the call. The loss of the service involves
 * more: it also goes to the playlist scheduler, and may switch the fallback music on.
 */
#include "controllers/core/CoreHost.h"

#include "controllers/RadioCore.h"
#include "controllers/core/Collaborators.h"
#include "models/CCModels.h"
#include "models/ServerPlaylistItem.h"

namespace tessarune {

double CoreHost::masterVolume() const {
    return core_.current_vol_master;
}

bool CoreHost::isServiceReachable() const {
    return core_.isInternetUp;
}

bool CoreHost::isGatewayCheckRunning() const {
    return core_.isCheckingGateway;
}

bool CoreHost::isFallbackOn() const {
    return core_.isSecoursMode;
}

bool CoreHost::isTimeInOpenHour() const {
    return core_.isTimeInOpenHour();
}

std::optional<PlayerHost::HeldPlaylist> CoreHost::heldPlaylist() const {
    if (!core_.playlistActual)
        return std::nullopt;
    return HeldPlaylist{static_cast<double>(core_.playlistActual->total_duration), core_.playlistActual->page_ruzizi};
}

void CoreHost::setSecoursMode(bool on) {
    core_.setSecoursMode(on);
}

void CoreHost::secoursModeReload() {
    core_.secoursModeReload();
}

void CoreHost::trackPlay(const QueueItem& entry) {
    core_.trackPlay(entry);
}

// PlaylistScheduler::playCurrentHour announces a held playlist of this hour again instead of
// asking for one, so the old playlist is dropped first.
void CoreHost::renewPlaylist(int page) {
    core_.playlistActual.reset();
    core_.getPlaylist(nullptr, page);
}

void CoreHost::serviceUnreachable() {
    core_.isCheckingGateway = false;
    core_.isInternetUp = false;
    // Arms the one-minute release only if a playlist request is held, and leaves a minute that
    // already runs alone.
    work_->playlists.releaseRequestLater();
    // Once logged in, the tracks may still load: it is the player that gives up on them.
    if (!core_.isUserLogged)
        core_.setSecoursMode(true);
}

EventDispatcher& CoreHost::commandBus() {
    return core_;
}

FavorisTargets CoreHost::favorisTargets() const {
    return {core_.listRadiosForActivity, core_.listRadiosGenre, core_.listRuZizis, core_.listAmbiances,
            core_.cc_models->lstModelsGroupes};
}

} // namespace tessarune
