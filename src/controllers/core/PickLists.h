#pragma once

#include <QList>
#include <QString>

namespace tessarune {

/// A row of a list of hours or minutes.
struct NumberPick {
    QString label;
    int value = 0;
};

/// A row of a list of weekdays. `value` counts from 1 = Sunday, `lun1` from 1 = Monday; both are 0 for every day.
struct DayPick : NumberPick {
    int lun1 = 0;
};

enum class EveryDay { Omitted, Offered };

/// From "00" up to, but not including, `count`.
QList<NumberPick> twoDigitPicks(int count);

/// Monday to Sunday, in the interface's language.
QList<DayPick> weekdayPicks(EveryDay everyDay = EveryDay::Omitted);

/// The label of a day's `value`, 0 to 7.
QString dayLabel(int value);

} // namespace tessarune
