/*
 * Edits a client's advertisement slots and the periods in which they are on air, and lists both
 * for the player. A slot plays one recording or a whole folder, and `mediaOfPub` resolves either
 * into rows, for the methods here and for the playlist alike. Periods point to their slot by
 * `CCPD_CCP_ID`, so a deleted slot takes its periods along.
 */
#include "demo/methods/Methods.h"

#include "demo/data/Recordings.h"

namespace tessarune::demo {
namespace {

Record updateCCPubsNbr(Context& context, const Value& id, const Value& perHour, const Value& enabled) {
    context.db.pubs.update(id, {{"CCP_NBR", perHour}, {"CCP_ENABLED", enabled}});
    return {};
}

Record loadMediasForBL(Context& context, const Value& form) {
    return {{"result", listOf(mediaOfPub(context, form["type"], form["rep_path"], form["med_id"]))}};
}

Record pubPeriodSave(Context& context, const Value& form) {
    return saved(context.db.pubPeriods, form);
}

Record deleteCCPubPeriod(Context& context, const Value& form) {
    // The playlist treats an enabled slot without periods as on air at any hour, so deleting the
    // last period widens its airing rather than ending it.
    context.db.pubPeriods.remove(form["id"]);
    return {};
}

Record customerPubAdd(Context& context, const Value& form) {
    const int mediaId = registerRecording(context.db, form);
    const int id = context.db.pubs.insert(
        {{"CCP_CLIENTID", form["clientid"]}, {"CCP_MED_ID", mediaId}, {"CCP_TYPE_CRENEAU", "creneau messages"}});
    return {{"med_id", QString::number(mediaId)}, {"last_id", QString::number(id)}};
}

Record customerPubDel(Context& context, const Value& form) {
    context.db.pubs.remove(form["id"]);
    context.db.pubPeriods.removeWhere({{"CCPD_CCP_ID", form["id"]}});
    // The slot is removed by now and no longer refers to the recording.
    forgetUnusedRecording(context.db, form["med_id"]);
    return {};
}

Record incrementCCPubCounter(Context& context, const Value& entry) {
    const int plays = context.db.pubs.find(entry["CCP_ID"])["CCP_COUNTER"].toInt();
    context.db.pubs.update(entry["CCP_ID"], {{"CCP_COUNTER", plays + 1}});
    return {};
}

} // namespace

Methods pubMethods() {
    return {
        {"updateCCPubsNbr", updateCCPubsNbr},
        {"loadMediasForBL", loadMediasForBL},
        {"pubPeriodSave", pubPeriodSave},
        {"deleteCCPubPeriod", deleteCCPubPeriod},
        {"customerPubAdd", customerPubAdd},
        {"customerPubDel", customerPubDel},
        {"incrementCCPubCounter", incrementCCPubCounter},
    };
}

Record pubsOf(const Context& context, const Value& clientId) {
    ValueList pubs;
    ValueList periods;
    for (const Record& pub : context.db.pubs.where({{"CCP_CLIENTID", clientId}})) {
        pubs.append(joined(pub, context.media(pub["CCP_MED_ID"])));
        // The periods of all slots go into one flat list; `CCPD_CCP_ID` tells which slot each
        // belongs to.
        periods += listOf(context.db.pubPeriods.where({{"CCPD_CCP_ID", pub["CCP_ID"]}}));
    }
    return {{"result_pubs", pubs}, {"result_pubs_dates", periods}};
}

Rows mediaOfPub(const Context& context, const Value& type, const Value& folder, const Value& mediaId) {
    // The type "dir" gives the recordings whose `MED_BASEDIR` equals the folder, any other type
    // the one with the given id; no match gives an empty list.
    Rows media =
        context.db.recordings.where(type == "dir" ? Record{{"MED_BASEDIR", folder}} : Record{{"MED_ID", mediaId}});
    for (Record& recording : media)
        recording = context.media(recording["MED_ID"]);
    return media;
}

} // namespace tessarune::demo
