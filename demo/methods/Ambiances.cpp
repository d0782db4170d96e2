/*
 * Saves, deletes and lists ambiances, each a named set of lines that select music. Ambiances and
 * lines live in separate tables joined by the ambiance's id, and are saved by separate calls.
 * Reading puts them together again, and a line becomes a catalogue query through one shared
 * conversion.
 */
#include "demo/methods/Methods.h"

namespace tessarune::demo {
namespace {

/// Gives a new ambiance a line of music like a track: its style and its tempo.
Record addLineLike(Context& context, int ambianceId, const Track& track) {
    // The two slow tempos count as one, so a "downtempo" track yields "lovetempo;downtempo;" while
    // an "uptempo" one yields just "uptempo;".
    const bool slow = track.tempo == "lovetempo" || track.tempo == "downtempo";
    Table& lines = context.db.ambianceLines;
    // The new row is read back, so that the answer holds the line as stored.
    const Record line = lines.find(lines.insert({{"AMOB_AMB_ID", ambianceId},
                                                 {"AMOB_STYLE", track.style},
                                                 {"AMOB_LABEL", track.style},
                                                 {"AMOB_PERCENT", 100},
                                                 {"AMOB_F_TEMPO", slow ? "lovetempo;downtempo;" : track.tempo + ';'}}));
    // The count uses the same conversion as `filterOfLine`, so it follows the rules that apply to
    // any other line.
    return joined(line, {{"count", QString::number(context.catalogue.tracks(filterOfLine(line)).size())}});
}

/// The lines travel with the form, but are saved by a method of their own.
Record saveAmbiance(Context& context, const Value& form) {
    const int id = context.db.ambiances.save(form);
    Record answer{{"last_id", QString::number(id)}};
    // Only a new ambiance, sent with id 0, gets a line from its track; saving it again later adds
    // no second one.
    if (form["id"].toInt() == 0 && form["from_med_id"].toInt() != 0) {
        const Track* track = context.catalogue.track(form["from_med_id"].toInt());
        if (!track)
            throw Refusal{"Unknown track"};
        answer.set("amob_added", addLineLike(context, id, *track));
    }
    return answer;
}

Record delAmbiance(Context& context, const Value& form) {
    // An unknown id ends here with the same empty answer, so repeating a deletion does no harm.
    if (context.db.ambiances.find(form["id"]).isEmpty())
        return {};
    context.db.ambiances.remove(form["id"]);
    // Lines and grid elements refer to the ambiance by id, and would be left pointing at nothing
    // if they stayed.
    context.db.ambianceLines.removeWhere({{"AMOB_AMB_ID", form["id"]}});
    context.db.gridElements.removeWhere({{"CCM_AMB_ID", form["id"]}});
    return {};
}

Record saveAmbianceObject(Context& context, const Value& form) {
    return saved(context.db.ambianceLines, form);
}

Record delAmbianceObject(Context& context, const Value& form) {
    context.db.ambianceLines.remove(form["id"]);
    return {};
}

} // namespace

Methods ambianceMethods() {
    return {
        {"saveAmbiance", saveAmbiance},
        {"delAmbiance", delAmbiance},
        {"saveAmbianceObject", saveAmbianceObject},
        {"delAmbianceObject", delAmbianceObject},
    };
}

// Nests each ambiance's lines under `amobs` and adds the title and artist of the track it was made
// from. Both levels come newest first.
Record ambiancesOf(const Context& context, const Value& accountId) {
    const auto whole = [&](const Record& ambiance) {
        const Record origin = context.media(ambiance["AMB_FROM_MED_ID"]);
        return joined(
            ambiance,
            {{"AMB_FROM_MED_STR", origin["MED_LABEL"]},
             {"AMB_FROM_MED_ARTIST", origin["MED_ARTIST"]},
             {"amobs", listOf(newestFirst(context.db.ambianceLines.where({{"AMOB_AMB_ID", ambiance["AMB_ID"]}})))}});
    };
    return {{"lst_ambiances", listOf(newestFirst(context.db.ambiances.where({{"AMB_CCC_ID", accountId}})), whole)}};
}

// With the line's filters switched off, only the style counts: a stored tempo of "lovetempo;" is
// ignored, and the other criteria keep their defaults. With them on, each column gives its list of
// values, and `hitsOnly` is set when "hit" is among the tags.
TrackFilter filterOfLine(const Record& line) {
    if (!flag(line["AMOB_F_ENABLED"]))
        return {.styles = valuesOf(line["AMOB_STYLE"])};
    return {.styles = valuesOf(line["AMOB_STYLE"]),
            .genres = valuesOf(line["AMOB_F_GENRE"]),
            .tempos = valuesOf(line["AMOB_F_TEMPO"]),
            .ensembles = valuesOf(line["AMOB_F_ENSEMBLE"]),
            .sexes = valuesOf(line["AMOB_F_SEXE"]),
            .langues = valuesOf(line["AMOB_F_LANGUE"]),
            .years = valuesOf(line["AMOB_F_YEARS"]),
            .hitsOnly = valuesOf(line["AMOB_F_AUXTAG"]).contains("hit")};
}

} // namespace tessarune::demo
