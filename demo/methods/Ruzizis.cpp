/*
 * Manages RuZizis, the playlists that belong to clients, which share the radios table with the
 * catalogue's radios and differ by `RAD_TYPE`. `ruzizi` guards saving over, deleting and adding
 * tracks to a radio, so that these accept client radios only. Tracks are rows of their own, tied
 * by `PL_RAD_ID` and ordered by `PL_POSITION`, and `tracksOfRuzizi` gives that order to the
 * methods here as well as to the music chooser.
 */
#include "demo/methods/Methods.h"

#include "demo/data/Calendar.h"

namespace tessarune::demo {
namespace {

/// Refuses the radios of the catalogue, which are nobody's to change.
Record ruzizi(const Database& db, const Value& id) {
    return required(db.radios.first({{"RAD_ID", id}, {"RAD_TYPE", "radio_client"}}), "RuZizi");
}

/// The tracks travel with the form, but are changed by methods of their own.
Record saveRuZizi(Context& context, const Value& form) {
    // A new RuZizi, with id 0, is dated today; for an existing one the stored date is used, and
    // looking it up also refuses a radio of another type before the save.
    const Value created = form["id"].toInt() == 0 ? Value(dateText(QDate::currentDate()))
                                                  : ruzizi(context.db, form["id"])["RAD_DT_CREATED"];
    const int id = context.db.radios.save(joined(form.toRecord(), {{"type", "radio_client"}, {"dt_created", created}}));
    return {{"id", QString::number(id)}};
}

Record delRuZizi(Context& context, const Value& form) {
    const Value id = ruzizi(context.db, form["id"])["RAD_ID"];
    context.db.radios.remove(id);
    context.db.ruziziTracks.removeWhere({{"PL_RAD_ID", id}});
    // Grid elements that play the RuZizi go too, or they would point to a radio that no longer
    // exists.
    context.db.gridElements.removeWhere({{"CCM_RAD_ID", id}});
    return {};
}

Record ruZiziLoadPlaylist(Context& context, const Value& radio) {
    const QSet<int> blacklist = context.blacklistOf(context.db.radios.find(radio["id"])["RAD_CLIENTID"]);
    const auto withMedia = [&](const Record& entry) {
        // Blacklisted tracks are marked here, not left out as they are when music is chosen for
        // playing.
        return joined(entry, marked(context.media(entry["PL_MED_ID"]), blacklist));
    };
    return {{"result", listOf(tracksOfRuzizi(context.db, radio["id"]), withMedia)}};
}

/// Leaves out the RuZizis that hold the track already, unless the request is forced.
Record ruZiziAddMedia(Context& context, const Value& request) {
    Table& tracks = context.db.ruziziTracks;
    const Value mediaId = required(context.media(request["media"]["id"]), "track")["MED_ID"];
    const bool forced = request["force"].isTruthy();
    ValueList notAdded;
    for (const Value& radio : request["radios"].toList()) {
        const Record entry{{"PL_RAD_ID", ruzizi(context.db, radio["id"])["RAD_ID"]}, {"PL_MED_ID", mediaId}};
        if (!forced && !tracks.first(entry).isEmpty()) {
            notAdded.append(entry["PL_RAD_ID"]);
            continue;
        }
        // A new track goes to the end: after positions 1, 2 and 5 it gets 6, and in an empty
        // RuZizi 1.
        const Rows held = tracksOfRuzizi(context.db, radio["id"]);
        tracks.insert(joined(entry, {{"PL_POSITION", held.isEmpty() ? 1 : held.last()["PL_POSITION"].toInt() + 1},
                                     {"PL_TYPE", request["pl_type"]},
                                     {"PL_REP_PATH", request["pl_rep_path"]},
                                     {"PL_TAGSQL", request["pl_tagsql"]},
                                     {"PL_TAGSQL_NAME", request["pl_tagsql_name"]},
                                     {"PL_DT_ADDED", request["pl_dt_added"]}}));
    }
    return {{"not_added", notAdded}};
}

Record ruZiziDelMedia(Context& context, const Value& request) {
    // Removed by row id, since a forced add can put the same track in twice; the radio id must
    // match as well.
    context.db.ruziziTracks.removeWhere({{"PL_ID", request["pl_id"]}, {"PL_RAD_ID", request["rad_id"]}});
    return {};
}

Record ruZizisReorderPlaylist(Context& context, const Value& order) {
    // Tracks that the request leaves out keep their position; `tracksOfRuzizi` copes with the gaps
    // and ties this may cause.
    for (const Value& entry : order.toList())
        context.db.ruziziTracks.update(entry["pl_id"], {{"PL_POSITION", entry["pl_position"]}});
    return {};
}

} // namespace

Methods ruziziMethods() {
    return {
        {"saveRuZizi", saveRuZizi},
        {"delRuZizi", delRuZizi},
        {"ruZiziLoadPlaylist", ruZiziLoadPlaylist},
        {"ruZiziAddMedia", ruZiziAddMedia},
        {"ruZiziDelMedia", ruZiziDelMedia},
        {"ruZizisReorderPlaylist", ruZizisReorderPlaylist},
    };
}

Record ruzizisOf(const Context& context, const Value& clientId) {
    const auto whole = [&](const Record& radio) {
        return joined(radio, {{"playlist", listOf(tracksOfRuzizi(context.db, radio["RAD_ID"]))}});
    };
    return {{"lst_ruzizi", listOf(newestFirst(context.db.radios.where({{"RAD_CLIENTID", clientId}})), whole)}};
}

Rows tracksOfRuzizi(const Database& db, const Value& radioId) {
    Rows tracks = db.ruziziTracks.where({{"PL_RAD_ID", radioId}});
    // Compared as numbers, so that 10 follows 9; equal positions keep the order in which the table
    // gave them.
    std::ranges::stable_sort(tracks, {}, [](const Record& entry) { return entry["PL_POSITION"].toInt(); });
    return tracks;
}

} // namespace tessarune::demo
