#include "controllers/core/Fallback.h"

#include "components/player/Boxplay.h"
#include "controllers/RadioCore.h"
#include "controllers/SynchroSecours.h"
#include "events/RadioEvents.h"

namespace tessarune {

void Fallback::setOn(bool on) {
    if (on == core_.isSecoursMode)
        return;
    if (on) {
        core_.isInternetUp = false;
        if (core_.secoursQueueList.isEmpty())
            music_.makeSecoursList();
        queueRotation();
    } else {
        player_.queueUrgentClear();
        core_.is_getPlaylist_running = false;
    }
    CORE_LOG.debug(on ? "setSecoursMode ENABLED" : "setSecoursMode DISABLED");
    // Last, so that whoever watches the flag finds the switch complete.
    core_.isSecoursMode = on;
    core_.dispatch(RadioEvents::PLAYER_SECOURS_MODE_CHANGE);
}

void Fallback::refill() {
    CORE_LOG.debug("secoursModeReload ... shuffle another playlist");
    music_.makeSecoursList();
    if (!core_.secoursQueueList.isEmpty())
        queueRotation();
}

// A rotation is always one whole turn of the list, so the next one starts at its head again.
void Fallback::queueRotation() {
    player_.queueUrgentClear();
    player_.queueUrgentAddEnd(core_.secoursQueueList.items());
}

} // namespace tessarune
