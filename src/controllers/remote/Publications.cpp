/*
 * Builds the records that tell the outside what the player is doing. Small helpers each give one
 * group of members, for the track, the playlist or the player's state, and the public functions
 * join the groups they need under a type. Nothing is sent or changed here.
 */
#include "controllers/remote/Publications.h"

#include "components/player/Boxplay.h"
#include "controllers/RadioCore.h"
#include "helpers/Tools.h"
#include "models/QueueItem.h"
#include "models/ServerPlaylistItem.h"

#include <QUuid>

namespace tessarune::Publications {
namespace {

using Members = QList<Member>;

Record message(const char* type, const Members& members) {
    return Record(Members{{"type", type}} + members);
}

Members trackMembers(const QueueItem& entry, const QDateTime& now) {
    // Milliseconds since the epoch, so the value does not depend on the player's time zone.
    return {{"time", now.toMSecsSinceEpoch()},
            {"artist", entry.artist},
            {"label", entry.label},
            {"duration", entry.duration},
            {"hash", Tools::getFileNameFromURL(entry.source)}};
}

Members playlistMembers(const RadioCore& core) {
    // May be null when no playlist is current. The type and name are then empty, and
    // getGridItemName is given the null pointer.
    const ServerPlaylistItem* playlist = core.playlistActual.get();
    return {{"play_type", playlist ? playlist->play_type : ""},
            {"played_name", playlist ? playlist->played_name : ""},
            {"grid_item", core.getGridItemName(playlist)}};
}

Members stateMembers(const Boxplay& player) {
    return {{"pause", player.isPaused()}, {"mute", player.isMuted()}};
}

} // namespace

Record loadSound(const QueueItem& entry, const RadioCore& core, const QDateTime& now) {
    return message("loadsound", trackMembers(entry, now) + playlistMembers(core));
}

Record fadeOut(const QueueItem& entry, const QDateTime& now) {
    return message("fadeout", trackMembers(entry, now));
}

Record fullInfo(const Boxplay& player, const RadioCore& core, const QDateTime& now) {
    const Shared<QueueItem> entry = player.currentQueueItem();
    // With no current track the artist and label are empty and the duration is 0, and the members
    // "time" and "hash" are absent, so a reader must not count on them.
    const Members track = entry ? trackMembers(*entry, now) : Members{{"artist", ""}, {"label", ""}, {"duration", 0}};
    return message("fullinfo",
                   playlistMembers(core) + track + stateMembers(player) + Members{{"volmp3", player.volMp3s()}});
}

Record state(const Boxplay& player) {
    return message("state", stateMembers(player));
}

Record wrongKey() {
    // The hash is a new random identifier for each answer, derived neither from the key received
    // nor from the account's.
    return message("crc", {{"hash", QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()}});
}

} // namespace tessarune::Publications
