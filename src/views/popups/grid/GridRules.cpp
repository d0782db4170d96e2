/*
 * Pure functions behind the programme editor's list and its add request. An element's hours on the
 * day shown become a bit mask, from which both the sort by first hour and the text of the runs are
 * derived.
 */
#include "views/popups/grid/GridRules.h"

#include "models/CCModels.h"
#include "models/TimeRules.h"

#include <bit>

namespace tessarune {
namespace {

// Sets bit H when the predicate holds for hour H: hours 9 and 10 give 512 + 1024 = 1536.
template <class Predicate>
int maskOf(Predicate holds) {
    int mask = 0;
    for (int hour = 0; hour < HOURS_PER_DAY; ++hour)
        mask |= int{holds(hour)} << hour;
    return mask;
}

/// Beyond every hour for an element that holds none.
int firstHour(const Shared<CCModelItem>& element) {
    // Counts the zero bits below the lowest set one: 1536 gives 9. A mask of 0 gives the full
    // width of unsigned, 32 where it has 32 bits, so elements without hours sort last.
    return std::countr_zero(static_cast<unsigned>(heldHours(*element)));
}

} // namespace

SharedList<CCModelItem> arrangedElements(SharedList<CCModelItem> elements, GridSort sort, bool hideEmpty) {
    if (hideEmpty)
        elements.removeIf([](const auto& element) { return !element->hasAnyHour(); });
    // Names are compared in upper case, so that case does not affect the order.
    if (sort == GridSort::ByName)
        std::ranges::stable_sort(elements, std::less(), [](const auto& element) { return element->label.toUpper(); });
    else
        std::ranges::stable_sort(elements, std::less(), firstHour);
    return elements;
}

int heldHours(const CCModelItem& element) {
    return maskOf([&](int hour) { return element.hour(hour); });
}

int allowedHours(const CCModelItem& element) {
    return maskOf([&](int hour) { return isInHourWindow(element.start, element.end, hour); });
}

QString hourRuns(int heldHours) {
    const auto time = [](int hour) { return QString("%1:00").arg(hour, 2, 10, QChar('0')); };
    QStringList runs;
    for (int hour = 0; hour < HOURS_PER_DAY; ++hour) {
        if (!(heldHours & 1 << hour))
            continue;
        const int start = hour;
        // Moves hour to the last one of the run. For 1536, start is 9 and hour stops at 10, which
        // gives 09:00–11:00; the outer loop then goes on from 11. The bound keeps a run that
        // reaches the day's last hour from testing a bit beyond it.
        while (hour + 1 < HOURS_PER_DAY && heldHours & 1 << (hour + 1))
            ++hour;
        runs.append(time(start) + QChar(0x2013) + time(hour + 1));
    }
    return runs.join(", ");
}

bool isAddedFor(const CCModelItem& element, const CCModelItem& asked) {
    return element.modgrp_id == asked.modgrp_id && element.rad_id == asked.rad_id && element.amb_id == asked.amb_id &&
           element.type() == asked.type();
}

Record addElementRequest(const CCModelItem& element, int clientid) {
    const Record entry{{"rad_id", element.rad_id},
                       {"amb_id", element.amb_id},
                       {"label", element.label},
                       {"labelRadio", element.labelRadio},
                       {"rad_type", element.rad_type},
                       {"start", element.start},
                       {"end", element.end}};
    // The programme's id stands beside the list and not in the entry, so a request concerns a
    // single programme.
    return {{"elements", ValueList{entry}}, {"clientid", clientid}, {"modgrp_id", element.modgrp_id}};
}

} // namespace tessarune
