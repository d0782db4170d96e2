/*
 * Turns the play type, id and name of a playlist into the texts and picture of the now-playing
 * panel. The type chooses the caption and where the other parts come from: the playlist itself,
 * the core's descriptions or the picture paths.
 */
#include "views/player/information/PlayedMode.h"

#include "controllers/RadioCore.h"
#include "controllers/SynchroMedias.h"
#include "models/DatedGroup.h"
#include "models/Radio.h"
#include "models/ServerPlaylistItem.h"

namespace tessarune {
namespace {

// Capitals are applied here, after translation, so the translated captions may be written in any
// case.
PlayedMode mode(const QString& caption, const QString& name, const QString& description, const QString& picture) {
    return {caption.toUpper(), name, description.isEmpty() ? QString() : '"' + description + '"', picture};
}

// The path lookup takes a whole `Radio` while only its id is known here, so an otherwise default
// one carries it.
QString radioPicture(int id, const SynchroMedias& pictures) {
    Radio radio;
    radio.id = id;
    return pictures.getSuggestionPath300x170(radio);
}

} // namespace

std::optional<PlayedMode> describeMode(const ServerPlaylistItem& playlist, const RadioCore& core,
                                       const SynchroMedias& pictures) {
    const QString type = playlist.play_type;
    const QString name = playlist.played_name;
    const int id = playlist.played_id;
    if (type == RadioCore::MODE_PLAY_RUZIZI)
        return mode(qtTrId("all_ruzizi"), name, {}, pictures.getRuziziPath300x170(playlist.picnum));
    if (type == RadioCore::MODE_PLAY_AMBIANCE)
        return mode(qtTrId("all_ambiances"), name, core.getAmbianceInfo(id),
                    pictures.getAmbiancePath300x170(playlist.picnum));
    if (type == RadioCore::MODE_PLAY_GRID_MODEL)
        return mode(qtTrId("all_mes_programmes"), displayLabel(name), {}, pictures.getGridPath300x170(playlist.picnum));
    if (type == RadioCore::MODE_PLAY_SUGGESTION)
        return mode(qtTrId("all_nos_suggestions"), {}, core.getSuggestionInfo(id), radioPicture(id, pictures));
    if (type == RadioCore::MODE_PLAY_GENRE)
        return mode(qtTrId("all_nos_genres"), {}, core.getGenreInfo(id), radioPicture(id, pictures));
    // The now-playing panel reacts to this by keeping the mode it showed before.
    return std::nullopt;
}

} // namespace tessarune
