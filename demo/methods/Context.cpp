/*
 * Looks up the rows that the remote methods share and shapes them for the player. Look-ups answer
 * an empty record when nothing is found, and `required` turns that into a Refusal where a method
 * cannot go on. Both kinds of media, tracks and recordings, leave with the web server's address
 * added.
 */
#include "demo/methods/Context.h"

namespace tessarune::demo {

Record Context::account(const Value& id) const {
    return required(db.accounts.find(id), "account");
}

QSet<int> Context::blacklistOf(const Value& clientId) const {
    QSet<int> ids;
    for (const Record& entry : db.blacklist.where({{"CCB_CLIENTID", clientId}}))
        ids.insert(entry["CCB_MED_ID"].toInt());
    return ids;
}

Record Context::media(const Value& id) const {
    if (const Track* track = catalogue.track(id.toInt()))
        return media(*track);
    const Record recording = db.recordings.find(id);
    // An empty record must stay empty: with `MED_SERVER` added, it would pass `required` as a
    // found media.
    return recording.isEmpty() ? recording : joined(recording, {{"MED_SERVER", mediaHost}});
}

Record Context::media(const Track& track) const {
    return joined(track.row(), {{"MED_SERVER", mediaHost}});
}

Record Context::radio(const Record& row, const Value& activity) const {
    return joined(row, db.radioOverrides.first({{"RADE_RAD_ID", row["RAD_ID"]}, {"RADE_ACTIVITY", activity}}));
}

Record required(const Record& row, const QString& what) {
    if (row.isEmpty())
        throw Refusal{"Unknown " + what};
    return row;
}

Record marked(const Record& media, const QSet<int>& blacklist) {
    return joined(media, {{"BLACKLIST", blacklist.contains(media["MED_ID"].toInt()) ? "1" : "0"}});
}

Record saved(Table& table, const Value& form) {
    return {{"last_id", QString::number(table.save(form))}};
}

void deleteGroup(Table& groups, Table& rows, const QString& groupColumn, const Value& id) {
    // Checked before either removal, so a refusal leaves the group and its rows in place.
    if (id.toInt() == DEFAULT_GROUP)
        throw Refusal{"The default group cannot be deleted"};
    groups.remove(id);
    rows.removeWhere({{groupColumn, id}});
}

int sourceDay(const Value& request) {
    const int day = request["day_source"].toInt();
    if (day < 1 || day > 7)
        throw Refusal{"Unknown day " + request["day_source"].toText()};
    return day;
}

// Reverses without comparing dates, so the rows must come in oldest first.
Rows newestFirst(Rows rows) {
    std::ranges::reverse(rows);
    return rows;
}

QStringList valuesOf(const Value& filter) {
    // Empty parts are dropped but spaces stay: "rock;pop,,jazz" gives rock, pop and jazz.
    return QString(filter.toText()).replace(';', ',').split(',', Qt::SkipEmptyParts);
}

} // namespace tessarune::demo
