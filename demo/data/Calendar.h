#pragma once

#include "demo/data/Table.h"

#include <QDate>

namespace tessarune::demo {

inline constexpr int HOUR_SECONDS = 3600;

/// Invalid for "0000-00-00".
QDate dateOf(const Value& text);
QString dateText(QDate date);

/// Turns 1 = Monday .. 7 = Sunday, as `QDate` and the volume points count, into 1 = Sunday .. 7 = Saturday.
inline int sundayFirst(int mondayFirst) {
    return mondayFirst % 7 + 1;
}

/// The days, from 1 = Monday, that the `days_dest` of a copy request names: "semaine", or "lundi,jeudi,".
QList<int> destinationDays(const Value& request);

/// Among the rows that match `scope`, replaces those of the destination days by copies of those of the source day.
void copyDay(Table& table, const Record& scope, int source, const QList<int>& destinations);

/// The row that stands for `DEFAULT_GROUP` in a table of groups.
Record defaultGroup(const Table& groups);

/// The customer's grid or group whose dates hold `date`; an empty record when there is none.
Record datedRowCovering(const Table& table, const Value& clientId, QDate date);

/// Whether a broadcast period of a slot holds during an hour.
bool periodHolds(const Record& period, QDate date, int hour);

} // namespace tessarune::demo
