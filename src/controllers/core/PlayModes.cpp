/*
 * Turns a choice of source into a stored play mode and a new request for the hour's playlist.
 * Basic modes and grids share one path: the choice is saved unless a dated grid stands in the way,
 * then restart drops the held playlists, asks again and clears the queue. A single media goes to
 * the urgent queue instead and leaves the playlists alone.
 */
#include "controllers/core/PlayModes.h"

#include "components/player/Boxplay.h"
#include "controllers/core/SourceRules.h"
#include "events/Commands.h"
#include "models/CCConfig.h"
#include "models/CCModels.h"
#include "models/QueueItem.h"
#include "platform/Platform.h"
#include "platform/settings/Settings.h"

namespace tessarune {

void PlayModes::playBasic(const Basic& basic, int id, bool start) {
    if (isDatedGridToday())
        CORE_LOG.warn(QString(basic.operation) + " not saved for boot because play grid with date now");
    else
        saveLastPlayed(id, basic.mode);

    // No skip is asked of restart, because a paused player must first be resumed below.
    restart(basic.radioKind ? PlaylistWish{.radioId = id, .radioKind = basic.radioKind} : PlaylistWish{}, false);
    if (start) {
        // Only a pause is to be undone. Between two entries, or during a fade-out, the sound held is one that has
        // been let go of: played again, it would come back over its own fade.
        if (player_.isPaused())
            player_.play();
        player_.next();
    }
}

void PlayModes::playGrid(const CCModelGroupeItem& grid, bool start) {
    if (isDatedGridToday()) {
        CORE_LOG.warn("playGrid not saved for boot because play grid with date now");
        // The choice was not saved, so the request itself has to name the grid.
        restart({.grid = &grid}, start);
    } else if (grid.d1.isValid()) {
        CORE_LOG.warn("playGrid not saved for boot because selected grid has dates");
        restart({.grid = &grid}, start);
    } else {
        saveLastPlayed(grid.id, RadioCore::MODE_PLAY_GRID_MODEL);
        // The grid has just been saved as the account's play mode, so an empty wish is enough.
        restart({}, start);
    }
}

void PlayModes::playMedia(const Record& media) {
    const QueueItem entry{.label = media["label"].toText(),
                          .source = media["src"].toText(),
                          .duration = media["duration"].toInt(),
                          .type = media["type"].toText(),
                          .artist = media["artist"].toText(),
                          .hostSuffix = platform_.settings.mediaDomain};
    switch (checkMediaSource(entry.source, platform_.settings.mediaDomain)) {
    case MediaSource::Accepted:
        player_.queueUrgentImmediateAddTop({std::make_shared<QueueItem>(entry)});
        break;
    case MediaSource::NoAddress:
        CORE_LOG.error("error on check mp3 source 1");
        break;
    case MediaSource::Foreign:
        CORE_LOG.error("error on check mp3 source 2");
        core_.logMQTT("source err", "source");
        break;
    }
}

void PlayModes::restart(const PlaylistWish& wish, bool skip) {
    // Must come before playCurrentHour, which would reuse a held playlist of this hour and send no
    // request.
    core_.clearPlaylists();
    playlists_.playCurrentHour(wish);
    player_.queueClear();
    if (skip)
        player_.next();
}

void PlayModes::stopAll() {
    core_.clearPlaylists();
    player_.queueClear();
    player_.next();
}

void PlayModes::saveLastPlayed(int id, const QString& mode) {
    CORE_LOG.debug(QString("saveLastPlayed:%1 - id:%2").arg(mode, QString::number(id)));
    // The command carries no arguments, so the account has to hold the new values before it is
    // dispatched.
    core_.account().last_played_id = id;
    core_.account().last_played_type = mode;
    core_.dispatch(Commands::SAVE_CC_CONFIG_LAST_PLAYED);
}

// Looks for a group whose dates cover the clock's present date; while there is one, playBasic and
// playGrid leave the saved choice untouched.
bool PlayModes::isDatedGridToday() const {
    return groupCovering(core_.cc_models->lstModelsGroupes, platform_.clock.now().date()) != nullptr;
}

} // namespace tessarune
