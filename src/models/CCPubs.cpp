/*
 * Keeps the slots and their broadcast periods in two flat lists, linked by the period's `ccp_id`
 * and the slot's `id`. Whether a slot may play at a given date and hour is worked out on demand:
 * its periods are picked from the common list and each is tested on dates, hours and weekday.
 */
#include "models/CCPubs.h"

#include "helpers/Mysql.h"
#include "models/Radio.h"
#include "models/RecordLists.h"
#include "models/TimeRules.h"

namespace tessarune {
namespace {

// Chooses the column that names a slot of this type; types not listed here are named after their
// media.
const char* labelKey(const QString& type) {
    if (type == PlaylistItem::PL_DIR)
        return "CCP_REP_PATH";
    if (type == PlaylistItem::PL_SQL)
        return "CCP_TAGSQL_NAME";
    if (type == PlaylistItem::PL_GRP || type == PlaylistItem::PL_XOV || type == PlaylistItem::PL_XOVONLY)
        return "CCP_LABEL";
    return "MED_LABEL";
}

} // namespace

CCPubItem::CCPubItem(const Record& record) : mediaMP3(std::make_shared<MediaMP3>(record)) {
    id = record["CCP_ID"].toInt();
    med_id = record["CCP_MED_ID"].toInt();
    clientid = record["CCP_CLIENTID"].toInt();
    nbr = record["CCP_NBR"].toInt();
    mandatory = Mysql::decBoolean(record["CCP_MANDATORY"]);
    enabled = Mysql::decBoolean(record["CCP_ENABLED"]);
    type = record["CCP_TYPE"].toText();
    rep_path = record["CCP_REP_PATH"].toText();
    type_creneau = record["CCP_TYPE_CRENEAU"].toText();
    tagsql = record["CCP_TAGSQL"].toText();
    tagsql_name = record["CCP_TAGSQL_NAME"].toText();
    // Relies on `type` having been read above, since it selects the column.
    label = record[labelKey(type)].toText();
}

QString CCPubItem::label2() const {
    // A trailing slash makes the last section empty, hence the -2: "a/b/" splits into "a", "b" and
    // "", and gives "b". Without that slash, "a/b" gives "a".
    return label.contains('/') ? label.section('/', -2, -2) : QString(label);
}

// `periods` goes out as an empty list: the slot does not hold its periods, which have an object()
// of their own.
Record CCPubItem::object() const {
    return {{"id", id},
            {"med_id", med_id},
            {"clientid", clientid},
            {"nbr", nbr},
            {"mandatory", Mysql::encBoolean(mandatory)},
            {"enabled", Mysql::encBoolean(enabled)},
            {"type", type},
            {"rep_path", rep_path},
            {"type_creneau", type_creneau},
            {"label", label},
            {"tagsql", tagsql},
            {"tagsql_name", tagsql_name},
            {"periods", ValueList()}};
}

CCPubsPeriodsItem::CCPubsPeriodsItem() : label(qtTrId("annonces.ma_campagne")) {}

CCPubsPeriodsItem::CCPubsPeriodsItem(const Record& record) {
    id = record["CCPD_ID"].toInt();
    ccp_id = record["CCPD_CCP_ID"].toInt();
    h1 = record["CCPD_H1"].toInt();
    h2 = record["CCPD_H2"].toInt();
    d1 = Mysql::decDay(record["CCPD_D1"]);
    d2 = Mysql::decDay(record["CCPD_D2"]);
    day = record["CCPD_DAY"].toInt();
    label = record["CCPD_LABEL"].toText();
}

bool CCPubsPeriodsItem::holdsAt(QDate date, int hour) const {
    const bool inDates = (!d1.isValid() || d1 <= date) && (!d2.isValid() || date <= d2);
    // From 8 to 12 covers hours 8, 9, 10 and 11. An `h2` of 0 means the end of the day, so 22 to 0
    // covers 22 and 23. Any other `h2` must be greater than `h1` for the period to hold at all.
    const bool inHours = h1 <= hour && (h2 == 0 || hour < h2);
    return inDates && inHours && (day == 0 || day == sundayFirstDay(date));
}

Record CCPubsPeriodsItem::object() const {
    return {{"id", id},
            {"ccp_id", ccp_id},
            {"h1", h1},
            {"h2", h2},
            {"d1", Mysql::encDate(d1)},
            {"d2", Mysql::encDate(d2)},
            {"day", day},
            {"label", label}};
}

void CCPubs::load(const Record& answer) {
    // The periods go in first, so that once `list` holds the new slots, getPeriods already finds
    // the periods of the same answer.
    list_periods.assign(readRecords<CCPubsPeriodsItem>(answer["result_pubs_dates"]));
    sortList();
    list.assign(readRecords<CCPubItem>(answer["result_pubs"]));
}

void CCPubs::sortList() {
    // Within one type, "x/b/" and "y/a/" compare as "b" and "a", so the second comes first
    // although its full label is greater.
    list.setOrder([](const CCPubItem& a, const CCPubItem& b) {
        return a.type != b.type ? a.type < b.type : a.label2() < b.label2();
    });
}

SharedList<CCPubsPeriodsItem> CCPubs::getPeriods(const CCPubItem& slot) const {
    return list_periods.select([&slot](const CCPubsPeriodsItem& period) { return period.ccp_id == slot.id; });
}

bool CCPubs::holdsAt(const CCPubItem& slot, QDate date, int hour) const {
    const SharedList<CCPubsPeriodsItem> periods = getPeriods(slot);
    // The empty case needs its own test, because any_of is false for an empty range and would
    // silence a slot that has no periods.
    return periods.isEmpty() ||
           std::ranges::any_of(periods, [&](const auto& period) { return period->holdsAt(date, hour); });
}

} // namespace tessarune
