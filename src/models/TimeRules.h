#pragma once

#include <QDate>
#include <QString>

// The ways in which the account's schedules count hours and days.

namespace tessarune {

constexpr int HOURS_PER_DAY = 24;

/// Whether a radio whose window runs from hour `start` to hour `end`, both included, may play in `hour`. A window may
/// span midnight; 0 to 0 means any hour.
constexpr bool isInHourWindow(int start, int end, int hour) {
    if (start == 0 && end == 0)
        return true;
    return start <= end ? start <= hour && hour <= end : hour >= start || hour <= end;
}

/// Reads an hour mask: one character an hour, "1" for on. An hour that the mask lacks is off.
inline bool maskHasHour(const QString& mask, int hour) {
    return hour >= 0 && hour < mask.size() && mask[hour] == '1';
}

/// The weekday as grids, messages, periods and pick lists number it: 1 = Sunday to 7 = Saturday.
inline int sundayFirstDay(QDate date) {
    return date.dayOfWeek() % 7 + 1;
}

/// The weekday as volume points number it: 1 = Monday to 7 = Sunday.
inline int mondayFirstDay(QDate date) {
    return date.dayOfWeek();
}

constexpr int toMondayFirst(int sundayFirst) {
    return sundayFirst == 1 ? 7 : sundayFirst - 1;
}

/// The time of day as message slots and volume points count it.
inline int secondsSinceMidnight(QTime time) {
    return time.msecsSinceStartOfDay() / 1000;
}

} // namespace tessarune
