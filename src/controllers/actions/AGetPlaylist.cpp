/*
 * Requests a playlist, builds it from the request and the answer together, and announces it with
 * GET_PLAYLIST_PENDING_RESULT. Before that, the tracks are entered in the core's media log and the
 * user is alerted if an ambiance came out too short. A refused call and a lost one end alike, in
 * the core's playlistRequestFailed().
 */
#include "controllers/actions/AGetPlaylist.h"

#include "events/RadioEvents.h"
#include "helpers/Mysql.h"
#include "models/MediaMP3.h"
#include "models/QueueItem.h"
#include "models/ServerPlaylistItem.h"
#include "platform/Platform.h"
#include "platform/alerts/Alerts.h"
#include "platform/console/LogChannel.h"

namespace tessarune {
namespace {

constexpr LogChannel LOG("SERVICES");
constexpr int EXCLUSIONS_KEPT_AT_RESET = 45;

void logEntries(const ServerPlaylistItem& playlist, const ValueList& records) {
    // Entries and records are paired by index, so the playlist's items must stand in the order of
    // the answer's records.
    for (qsizetype index = 0; index < playlist.listPlayableItems.size(); ++index) {
        const PlayableItem& entry = *playlist.listPlayableItems.at(index);
        QStringList fields{records[index]["AMOB_STYLE"].toText(), entry.url, entry.label, entry.artist,
                           QString::number(entry.duration / 60.0, 'f', 2) + " min"};
        // Empty fields are dropped, so that the line shows no separators with nothing between
        // them. A duration of 90 appears as "1.50 min".
        fields.removeAll(QString());
        LOG.debug(fields.join(" - "));
    }
}

QList<int> trackIds(const ServerPlaylistItem& playlist) {
    QList<int> ids;
    for (const Shared<PlayableItem>& entry : playlist.listPlayableItems) {
        // The type is tested before `media` is touched, so entries of other types need not have
        // one.
        if (entry->type == QueueItem::TYPE_MP3)
            ids.append(entry->media->id);
    }
    return ids;
}

/// An ambiance whose filters leave too few tracks to fill the time asked for.
bool isShortAmbiance(const ServerPlaylistItem& playlist, int wantedDuration) {
    // With 3600 wanted, a total of 3000 is short and 3600 is not. The fixed name marks an answer
    // with nothing to play, which is not reported as short.
    return playlist.play_type == RadioCore::MODE_PLAY_AMBIANCE && playlist.total_duration < wantedDuration &&
           playlist.played_name != "Pas de programme à jouer";
}

} // namespace

AGetPlaylist::AGetPlaylist(ActionContext context, const Record& request) : Action(context) {
    call("getPlaylist", {request},
         [this, request](const Record& answer) {
             const auto playlist = std::make_shared<ServerPlaylistItem>(request, answer);
             logEntries(*playlist, answer["playlist"].toList());
             core().airLogMedias(trackIds(*playlist));
             // Comes after airLogMedias(), so this playlist's tracks are already logged when the
             // clearing is asked for.
             if (Mysql::decBoolean(answer["need_reset_exclusion"]))
                 core().airClearLogMedias(EXCLUSIONS_KEPT_AT_RESET);

             if (isShortAmbiance(*playlist, request["wanted_duration"].toInt())) {
                 platform().alerts.show(playlist->played_name + qtTrId("ambiance_info1") + ' ' +
                                        answer["amb_null_msg"].toText().toUpper() + ' ' + qtTrId("ambiance_info2"));
             }
             announce(RadioEvents::GET_PLAYLIST_PENDING_RESULT, playlist);
         },
         {.refused = [this] { core().playlistRequestFailed(); }, .lost = [this] { core().playlistRequestFailed(); }});
}

} // namespace tessarune
