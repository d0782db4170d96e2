/*
 * Loads the volume points and their groups, and extracts the points of one group and weekday in
 * order of time.
 */
#include "models/CCVols.h"

#include "helpers/Tools.h"
#include "models/RecordLists.h"

namespace tessarune {

CCVolumeItem::CCVolumeItem(const Record& record) {
    id = record["CCV_ID"].toInt();
    volgrp_id = record["CCV_VOLGRP_ID"].toInt();
    clientid = record["CCV_CLIENTID"].toInt();
    time = record["CCV_TIME"].toInt();
    day = record["CCV_DAY"].toInt();
    volume = Tools::getNumber(record["CCV_VOLUME"]);
}

QString CCVolumeItem::getFormatedHour() const {
    // Minutes are padded to two digits, hours are not: 8 and 5 give "8h05".
    return QString::asprintf("%dh%02d", getHour(), getMin());
}

Record CCVolumeItem::object() const {
    // The weekday travels as a real, as the service types it.
    return {{"id", id},     {"volgrp_id", volgrp_id}, {"clientid", clientid},
            {"time", time}, {"volume", volume},       {"day", static_cast<double>(day)}};
}

void CCVols::load(const Record& answer) {
    listItems.assign(readRecords<CCVolumeItem>(answer["result_vol"]));
    lst_groupes.assign(readRecords<CCVolGroupeItem>(answer["grps_vol"]));
}

void CCVols::listItemsSort() {
    // Orders by time alone, so points of different groups and weekdays are mixed.
    listItems.setOrder([](const CCVolumeItem& a, const CCVolumeItem& b) { return a.time < b.time; });
}

SharedList<CCVolumeItem> CCVols::pointsOf(int groupId, int day) const {
    SharedList<CCVolumeItem> points =
        listItems.select([&](const CCVolumeItem& point) { return point.volgrp_id == groupId && point.day == day; });
    // Sorts the selected points itself, so the result does not depend on listItemsSort having been
    // called. The stable sort keeps points with equal times in their order in `listItems`.
    std::ranges::stable_sort(points, {}, [](const auto& point) { return point->time; });
    return points;
}

} // namespace tessarune
