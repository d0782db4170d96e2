/*
 * Turns announcements, message groups and grid groups into the rows of a calendar of
 * CALENDAR_WEEKS weeks. calendarRows puts a title before each of the three sections;
 * announcementRows and groupRows supply the rows, and weeksFrom calls their span function once for
 * each Monday. periodSpans and groupSpan clip the dates to one week and count in days from its
 * Monday, so 1.5 is Tuesday noon.
 */
#include "views/popups/calendar/CalendarRules.h"

#include "controllers/RadioCore.h"
#include "helpers/Tools.h"
#include "models/CCModels.h"
#include "models/CCMsgs.h"
#include "models/CCPubs.h"
#include "models/TimeRules.h"
#include "views/popups/annonces/SlotNames.h"

namespace tessarune {
namespace {

constexpr int DAYS_PER_WEEK = 7;
constexpr Span WHOLE_WEEK{0, DAYS_PER_WEEK};

template <class SpansOfWeek>
CalendarItem::Weeks weeksFrom(QDate monday, SpansOfWeek spansOf) {
    CalendarItem::Weeks weeks;
    for (Spans& week : weeks) {
        week = spansOf(monday);
        monday = monday.addDays(DAYS_PER_WEEK);
    }
    return weeks;
}

QString datesLabel(const CCPubsPeriodsItem& period) {
    const QString start = Tools::date2String(period.d1), end = Tools::date2String(period.d2);
    if (period.d1.isValid())
        return period.d2.isValid() ? start + " <-> " + end : "-> " + start;
    return period.d2.isValid() ? "<- " + end : QString();
}

QString hoursLabel(const CCPubsPeriodsItem& period) {
    // An hour of 0 stands for no limit on that side: 8 and 0 give " à partir de 8h".
    if (period.h1 != 0 && period.h2 != 0)
        return QString(" %1h<->%2h").arg(period.h1).arg(period.h2);
    if (period.h1 != 0)
        return QString(" à partir de %1h").arg(period.h1);
    return period.h2 != 0 ? QString(" jusqu'à %1h").arg(period.h2) : QString();
}

QList<CalendarItem> announcementRows(const CCPubs& announcements, QDate monday) {
    QList<CalendarItem> rows;
    for (const auto& entry : announcements.list) {
        // A slot that is off or set to play zero times gets no row, and neither do its periods.
        if (entry->nbr <= 0 || !entry->enabled)
            continue;
        rows.append({CalendarItem::Entry, slotName(*entry)});
        const auto periods = announcements.getPeriods(*entry);
        for (const auto& period : periods) {
            rows.append({CalendarItem::Period, getLabelPeriods(*period),
                         weeksFrom(monday, [&](QDate week) { return periodSpans(*period, week); })});
        }
        if (periods.isEmpty()) {
            rows.append({CalendarItem::Period, " - Tout le temps - ",
                         weeksFrom(monday, [](QDate) { return Spans{WHOLE_WEEK}; })});
        }
    }
    return rows;
}

template <class Group>
QList<CalendarItem> groupRows(const ObservableList<Group>& groups, CalendarItem::Type type, QDate monday) {
    QList<CalendarItem> rows;
    // Gathers the spans of the dated groups. A default group may come before them in the list, so
    // its row gets the sum only in a second pass.
    CalendarItem::Weeks takenOver;
    for (const auto& group : groups) {
        const auto weeks = weeksFrom(monday, [&](QDate week) { return Spans{groupSpan(*group, week)}; });
        rows.append({type, group->label, weeks});
        if (isDefaultLabel(group->label))
            continue;
        for (int week = 0; week < CALENDAR_WEEKS; ++week)
            takenOver[week] += weeks[week];
    }
    for (CalendarItem& row : rows) {
        if (isDefaultLabel(row.label))
            row.ar_exclude = takenOver;
    }
    return rows;
}

} // namespace

QDate mondayOf(QDate day) {
    // Qt counts Monday as 1 and Sunday as 7, so a Sunday moves by 1 - 7 = -6 days, back to the
    // Monday before it.
    return day.addDays(Qt::Monday - day.dayOfWeek());
}

QString weekHeader(QDate monday) {
    return monday.toString("d/M") + " - " + monday.addDays(DAYS_PER_WEEK - 1).toString("d/M");
}

Span groupSpan(const DatedGroup& group, QDate monday) {
    const auto placeOf = [monday](QDate day) { return std::clamp<double>(monday.daysTo(day), 0, DAYS_PER_WEEK); };
    // The last day counts in full, hence the added day. In the week of Monday 28/12, a group from
    // 30/12 to 2/1 gives 2 and 6. A group outside the week has both ends clamped to the same edge
    // and so comes out empty.
    const Span span{group.d1.isValid() ? placeOf(group.d1) : WHOLE_WEEK.x,
                    group.d2.isValid() ? placeOf(group.d2.addDays(1)) : WHOLE_WEEK.y};
    return span.isEmpty() ? Span() : span;
}

Spans periodSpans(const CCPubsPeriodsItem& period, QDate monday) {
    // Without any limit the week is one unbroken span instead of seven that touch.
    if (!period.d1.isValid() && !period.d2.isValid() && period.day == 0 && period.h1 == 0 && period.h2 == 0)
        return {WHOLE_WEEK};

    const double from = static_cast<double>(period.h1) / HOURS_PER_DAY;
    // A to hour of 0 means the end of the day. From 6 to 12 on a Wednesday, place 2, the span runs
    // from 2.25 to 2.5.
    const double to = period.h2 == 0 ? 1 : static_cast<double>(period.h2) / HOURS_PER_DAY;
    Spans spans;
    for (int place = 0; place < DAYS_PER_WEEK; ++place) {
        const QDate date = monday.addDays(place);
        const bool inPeriod =
            (!period.d1.isValid() || period.d1 <= date) && (!period.d2.isValid() || date <= period.d2);
        // A day of 0 matches every date within the limits; any other value picks out a single
        // weekday.
        if (inPeriod && (period.day == 0 || period.day == sundayFirstDay(date)))
            spans.append({place + from, place + to});
    }
    return spans;
}

QString getLabelPeriods(const CCPubsPeriodsItem& period) {
    const QString days = period.day == 0 ? " - Tous les jours -" : " - les " + RadioCore::getHumanDay(period.day);
    return datesLabel(period) + days + hoursLabel(period);
}

QList<CalendarItem> calendarRows(const CCPubs* announcements, const CCMsgs* messages, const CCModels& grids,
                                 QDate monday) {
    QList<CalendarItem> rows;
    // The titles do not depend on the records, so a section whose records are null still shows its
    // heading.
    rows.append({CalendarItem::Title, qtTrId("cal_titre_annonces").toUpper()});
    if (announcements)
        rows += announcementRows(*announcements, monday);
    rows.append({CalendarItem::Title, qtTrId("cal_titre_messages").toUpper()});
    if (messages)
        rows += groupRows(messages->lst_groupes, CalendarItem::MessageGroup, monday);
    rows.append({CalendarItem::Title, qtTrId("cal_titre_grid").toUpper()});
    return rows + groupRows(grids.lstModelsGroupes, CalendarItem::GridGroup, monday);
}

} // namespace tessarune
