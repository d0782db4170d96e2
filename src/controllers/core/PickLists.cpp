/*
 * Builds the rows of the number and weekday lists; day labels are translated during the call, so a
 * change of language needs new rows.
 */
#include "controllers/core/PickLists.h"

#include <array>

namespace tessarune {

QList<NumberPick> twoDigitPicks(int count) {
    QList<NumberPick> picks;
    for (int value = 0; value < count; ++value)
        picks.append({QString::asprintf("%02d", value), value});
    return picks;
}

QList<DayPick> weekdayPicks(EveryDay everyDay) {
    QList<DayPick> picks;
    if (everyDay == EveryDay::Offered)
        picks.append({{dayLabel(0), 0}, 0});
    for (int mondayFirst = 1; mondayFirst <= 7; ++mondayFirst) {
        // Monday, 1, gives 1 % 7 + 1 = 2; Sunday, 7, gives 0 + 1 = 1.
        const int sundayFirst = mondayFirst % 7 + 1;
        picks.append({{dayLabel(sundayFirst), sundayFirst}, mondayFirst});
    }
    return picks;
}

QString dayLabel(int value) {
    static constexpr std::array KEYS{"const_day.all",     "const_day.sunday",    "const_day.monday",
                                     "const_day.tuesday", "const_day.wednesday", "const_day.thursday",
                                     "const_day.friday",  "const_day.saturday"};
    // at() throws for a value outside 0 to 7, negative ones included.
    return qtTrId(KEYS.at(value));
}

} // namespace tessarune
