/*
 * Reads ambiances and their lines from the service's records and builds the records that are sent
 * back. Both types share the filter code, which differs between them only by the key prefix.
 * Reading uses prefixed upper-case keys, writing uses plain lower-case ones. An ambiance reads and
 * writes its lines along with itself.
 */
#include "models/AmbianceItem.h"

#include "helpers/Mysql.h"
#include "models/RecordLists.h"

namespace tessarune {
namespace {

/// In the order on the wire.
constexpr std::pair<const char*, NullableText AmbianceFilters::*> TEXT_FILTERS[] = {
    {"f_years", &AmbianceFilters::f_years},       {"f_langue", &AmbianceFilters::f_langue},
    {"f_genre", &AmbianceFilters::f_genre},       {"f_tempo", &AmbianceFilters::f_tempo},
    {"f_ensemble", &AmbianceFilters::f_ensemble}, {"f_sexe", &AmbianceFilters::f_sexe},
    {"f_auxtag", &AmbianceFilters::f_auxtag}};

} // namespace

// One table of names serves both directions: "f_genre" with the prefix "AMOB_" is read from
// "AMOB_F_GENRE" and written as "f_genre". A text filter added to the table is therefore both read
// and sent.
AmbianceFilters::AmbianceFilters(const Record& record, const QString& keyPrefix) {
    f_an1 = record[keyPrefix + "F_AN1"].toInt();
    f_an2 = record[keyPrefix + "F_AN2"].toInt();
    for (const auto& [name, filter] : TEXT_FILTERS)
        this->*filter = record[keyPrefix + QString(name).toUpper()].toText();
}

void AmbianceFilters::appendFiltersTo(Record& object) const {
    object.set("f_an1", f_an1);
    object.set("f_an2", f_an2);
    for (const auto& [name, filter] : TEXT_FILTERS)
        object.set(name, this->*filter);
}

AmbianceObjectItem::AmbianceObjectItem(const Record& record) : AmbianceFilters(record, "AMOB_") {
    id = record["AMOB_ID"].toInt();
    amb_id = record["AMOB_AMB_ID"].toInt();
    label = record["AMOB_LABEL"].toText();
    percent = record["AMOB_PERCENT"].toInt();
    type = record["AMOB_TYPE"].toText();
    style = record["AMOB_STYLE"].toText();
    f_enabled = Mysql::decBoolean(record["AMOB_F_ENABLED"]);
}

Record AmbianceObjectItem::object() const {
    Record form{{"id", id},           {"amb_id", amb_id}, {"label", label},
                {"percent", percent}, {"type", type},     {"style", style}};
    // The filters go between the style and `f_enabled`, which is why the record is built in steps.
    appendFiltersTo(form);
    form.set("f_enabled", Mysql::encBoolean(f_enabled));
    return form;
}

AmbianceItem::AmbianceItem(const Record& record) : AmbianceFilters(record, "AMB_") {
    id = record["AMB_ID"].toInt();
    ccc_id = record["AMB_CCC_ID"].toInt();
    label = record["AMB_LABEL"].toText();
    info = record["AMB_INFO"].toText();
    picnum = record["AMB_PICNUM"].toLeadingInt();
    from_med_id = record["AMB_FROM_MED_ID"].toInt();
    from_med_str = record["AMB_FROM_MED_STR"].toText();
    from_med_artist = record["AMB_FROM_MED_ARTIST"].toText();
    // The lines come nested in the ambiance's own record, under a key without prefix.
    list_amob.assign(readRecords<AmbianceObjectItem>(record["amobs"]));
}

// Of the source track only the id is sent; its label and artist are read but not written back.
Record AmbianceItem::object() const {
    Record form{{"id", id}, {"ccc_id", ccc_id}, {"label", label}, {"info", info}};
    appendFiltersTo(form);
    form.set("picnum", picnum);
    form.set("from_med_id", from_med_id);
    form.set("amobs", objectsOf(list_amob));
    return form;
}

} // namespace tessarune
