/*
 * Fills the fields that dated groups share from a service record, writes them back, and tells
 * which days a group covers. coversDay asks overlaps about a one-day period, and overlaps asks
 * isDated first, so an undated group matches no day.
 */
#include "models/DatedGroup.h"

#include "helpers/Mysql.h"
#include "helpers/Tools.h"

namespace tessarune {

bool isDefaultLabel(const QString& label) {
    return label == QLatin1StringView(DEFAULT_LABEL);
}

QString displayLabel(const QString& label) {
    return isDefaultLabel(label) ? qtTrId("all_label_par_defaut") : label;
}

// The prefix picks the group's own columns: with "VOLGRP_" the id is read from "VOLGRP_ID".
DatedGroup::DatedGroup(const Record& record, const QString& keyPrefix) {
    id = record[keyPrefix + "ID"].toInt();
    clientid = record[keyPrefix + "CLIENTID"].toInt();
    label = record[keyPrefix + "LABEL"].toText();
    d1 = Mysql::decDay(record[keyPrefix + "D1"]);
    d2 = Mysql::decDay(record[keyPrefix + "D2"]);
}

Record DatedGroup::object() const {
    return {
        {"id", id}, {"clientid", clientid}, {"label", label}, {"d1", Mysql::encDate(d1)}, {"d2", Mysql::encDate(d2)}};
}

bool isDated(const DatedGroup& group) {
    return group.d1.isValid() && group.d2.isValid();
}

bool coversDay(const DatedGroup& group, QDate day) {
    return overlaps(group, day, day);
}

bool overlaps(const DatedGroup& group, QDate start, QDate end) {
    return isDated(group) && Tools::isDateOverlaps(group.d1, group.d2, start, end);
}

} // namespace tessarune
