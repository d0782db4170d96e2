/*
 * Works out which days, dates and hours the rows of the tables apply to, reading their dates as
 * ISO text.
 */
#include "demo/data/Calendar.h"

#include "demo/data/Database.h"

namespace tessarune::demo {

QDate dateOf(const Value& text) {
    return QDate::fromString(text.toText(), Qt::ISODate);
}

QString dateText(QDate date) {
    return date.toString(Qt::ISODate);
}

QList<int> destinationDays(const Value& request) {
    static const QStringList NAMES{"lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"};
    const QStringList named = request["days_dest"].toText().split(',');
    QList<int> days;
    for (int day = 1; day <= 7; ++day) {
        // "semaine" selects all seven days; "lundi,jeudi," gives 1 and 4, as the empty last piece
        // matches no name.
        if (named.contains("semaine") || named.contains(NAMES[day - 1]))
            days.append(day);
    }
    return days;
}

void copyDay(Table& table, const Record& scope, int source, const QList<int>& destinations) {
    const auto on = [&](int day) { return joined(scope, {{table.prefix() + "DAY", day}}); };
    for (const int day : destinations) {
        // Copying a day onto itself would first delete the very rows to be copied.
        if (day == source)
            continue;
        table.removeWhere(on(day));
        for (const Record& row : table.where(on(source)))
            table.insertCopy(row, on(day));
    }
}

Record defaultGroup(const Table& groups) {
    return joined(groups.defaults(),
                  {{groups.prefix() + "ID", QString::number(DEFAULT_GROUP)}, {groups.prefix() + "LABEL", "defaut"}});
}

Record datedRowCovering(const Table& table, const Value& clientId, QDate date) {
    for (const Record& row : table.where({{table.prefix() + "CLIENTID", clientId}})) {
        const QDate first = dateOf(row[table.prefix() + "D1"]);
        // A row without a valid first date covers nothing, so undated grids are never returned.
        // The last day is included.
        if (first.isValid() && first <= date && date <= dateOf(row[table.prefix() + "D2"]))
            return row;
    }
    return {};
}

bool periodHolds(const Record& period, QDate date, int hour) {
    const QDate first = dateOf(period["CCPD_D1"]);
    const QDate last = dateOf(period["CCPD_D2"]);
    const int day = period["CCPD_DAY"].toInt();
    const int end = period["CCPD_H2"].toInt();
    // An invalid date, day 0 or end hour 0 sets no limit. The end hour itself is out: 14 to 19
    // holds at 18 but not at 19.
    return (!first.isValid() || first <= date) && (!last.isValid() || date <= last) &&
           (day == 0 || day == sundayFirst(date.dayOfWeek())) && period["CCPD_H1"].toInt() <= hour &&
           (end == 0 || hour < end);
}

} // namespace tessarune::demo
