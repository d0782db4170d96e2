#include "controllers/core/Fallback.h"

#include "components/player/Boxplay.h"
#include "controllers/RadioCore.h"
#include "controllers/SynchroSecours.h"
#include "controllers/core/PlaylistScheduler.h"
#include "events/RadioEvents.h"
#include "models/QueueItem.h"

namespace tessarune {

bool isFallbackEntry(const QueueItem& entry) {
    return entry.type == QueueItem::TYPE_MP3 && entry.source.startsWith("file:");
}

void Fallback::setOn(bool on) {
    if (on == core_.isSecoursMode)
        return;
    if (on) {
        core_.isInternetUp = false;
        if (core_.secoursQueueList.isEmpty())
            music_.makeSecoursList();
        queueRotation(Waiting::AfterFirstTrack);
    } else {
        // Fixed messages and the time signal wait in the same queue: they are still due.
        player_.queueUrgentRemoveIf(isFallbackEntry);
        playlists_.releaseRequest();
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
        queueRotation(Waiting::First);
}

bool Fallback::cover() {
    music_.makeSecoursList();
    if (core_.secoursQueueList.isEmpty())
        return false;
    CORE_LOG.debug("fallback music covers the wait for the playlist");
    player_.queueUrgentAddEnd(core_.secoursQueueList.items());
    return true;
}

void Fallback::endCover() {
    CORE_LOG.debug("the playlist has come: the cover ends");
    player_.queueUrgentRemoveIf(isFallbackEntry);
    if (const Shared<QueueItem> playing = player_.currentQueueItem(); playing && isFallbackEntry(*playing))
        player_.next();
}

// A rotation is always one whole turn of the list, so the next one starts at its head again. What else waits in the
// urgent queue is due: fixed messages and the time signal, which come from the web server.
void Fallback::queueRotation(Waiting waiting) {
    player_.queueUrgentRemoveIf(isFallbackEntry);
    SharedList<QueueItem> rotation = core_.secoursQueueList.items();
    // The mode begins when tracks from the network have just failed, or the service has gone: what waits would most
    // likely fail in turn, in silence, so the device's own music is heard first.
    if (waiting == Waiting::AfterFirstTrack && !rotation.isEmpty())
        player_.queueUrgentAddTop({rotation.takeFirst()});
    player_.queueUrgentAddEnd(rotation);
}

} // namespace tessarune
