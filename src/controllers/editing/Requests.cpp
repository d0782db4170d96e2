/*
 * Turns models and editor choices into the records that the facade dispatches as commands. Most
 * functions only read their arguments, but claimHour and renumber also change the elements or
 * entries passed in, so that the local lists agree with what is sent.
 */
#include "controllers/editing/Requests.h"

#include "helpers/Mysql.h"
#include "models/CCConfig.h"
#include "models/CCModels.h"
#include "models/Radio.h"
#include "models/RecordLists.h"

namespace tessarune {

Record claimHour(const CCModelItem& element, int hour, const SharedList<CCModelItem>& elements) {
    // The element is told apart by its address, not its id, so the list must hold the very object
    // that was passed.
    const auto rival =
        std::ranges::find_if(elements, [&](const auto& other) { return other.get() != &element && other->hour(hour); });
    // When the hour was released, or nobody else held it, a blank element stands in, so
    // "unselected" is present in each request and clearing its hour touches nothing real.
    const auto loser = element.hour(hour) && rival != elements.end() ? *rival : std::make_shared<CCModelItem>();
    loser->setHour(hour, false);
    return {{"selected", element.object()}, {"unselected", loser->object()}};
}

Record dayCopyRequest(const CCConfig& account, int day, const QString& destinations, const DatedGroup& group) {
    return {{"day_source", day}, {"days_dest", destinations}, {"client_id", account.clientid}, {"grp_id", group.id}};
}

Record addTrackRequest(const MediaMP3& media, const SharedList<Radio>& ruzizis, QDate today) {
    // For a media with id 57 the selection reads " MED_ID = 57 ".
    return {{"media", media.object()},
            {"radios", objectsOf(ruzizis)},
            {"pl_type", PlaylistItem::PL_SQL},
            {"pl_rep_path", ""},
            {"pl_tagsql", QString(" MED_ID = %1 ").arg(media.id)},
            {"pl_tagsql_name", media.label},
            {"pl_dt_added", Mysql::encDate(today)}};
}

ValueList renumber(const SharedList<PlaylistItem>& entries) {
    ValueList order;
    for (int position = 0; const auto& entry : entries) {
        // Three entries get 1, 2 and 3, whatever positions they had before.
        entry->position = ++position;
        order.append(Record{{"pl_id", entry->id}, {"pl_position", position}});
    }
    return order;
}

Record searchRequest(const CCConfig& account, Record criteria) {
    // These replace any values of the same names in the criteria.
    criteria.set("clientid", account.clientid);
    criteria.set("activity", account.activity);
    criteria.set("ccc_id", account.id);
    return criteria;
}

} // namespace tessarune
