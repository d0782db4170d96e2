/*
 * Feeds the calendar window: it keeps the Monday of the first week shown and rebuilds the headers
 * and rows from it. A move by weeks or a change of language runs setDatas, which takes the rows
 * from calendarRows and gives each its place in the list. That place is both the key of the row
 * and the source of its bar colour.
 */
#include "views/popups/calendar/PopCalendarPresenter.h"

#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "platform/clock/Clock.h"

#include <QColor>

namespace tessarune {
namespace {

/// For each week, its visible spans as points.
QVariantList barsOf(const CalendarItem::Weeks& weeks) {
    QVariantList columns;
    for (const Spans& spans : weeks) {
        QVariantList bars;
        for (const Span& span : spans) {
            // A group that does not touch the week has an empty span, as has a period whose to
            // hour is not after its from hour; neither gets a bar.
            if (!span.isEmpty())
                bars.append(QPointF(span.x, span.y));
        }
        // Wrapped as one value, because appending the bare list would add its bars one by one and
        // lose the division into weeks.
        columns.append(QVariant(bars));
    }
    return columns;
}

QColor barColorAt(int position) {
    // The colours start again from the first when the rows outnumber them.
    return QColor::fromRgb(RadioCore::ar_altern5Colors[position % RadioCore::ar_altern5Colors.size()]);
}

} // namespace

PopCalendarPresenter::PopCalendarPresenter(const ViewContext& context)
    : WindowPresenter(context, Cover::All),
      monday_(mondayOf(clock().now().date())), rows_{{"type", &Row::type},
                                                     {"label", &Row::label},
                                                     {"bars", [](const Row& row) { return barsOf(row.ar_points); }},
                                                     {"exclusions",
                                                      [](const Row& row) { return barsOf(row.ar_exclude); }},
                                                     {"barColor",
                                                      [](const Row& row) { return barColorAt(row.position); }}} {
    // A move then changes the rows in place, and the list stays where the user has scrolled it.
    rows_.setKey(&Row::position);
    listen(RadioEvents::LANGUE_CHANGED, &PopCalendarPresenter::setDatas);
    setDatas();
}

void PopCalendarPresenter::moveBy(int weeks) {
    // Whole weeks keep the date on a Monday, from which the spans are counted; a negative number
    // goes back.
    monday_ = monday_.addDays(7 * weeks);
    setDatas();
}

void PopCalendarPresenter::setDatas() {
    weekHeaders_.clear();
    for (int week = 0; week < CALENDAR_WEEKS; ++week)
        weekHeaders_.append(weekHeader(monday_.addDays(7 * week)));
    emit weeksChanged();

    SharedList<Row> rows;
    for (const CalendarItem& item :
         calendarRows(core().cc_pubs.get(), core().cc_msgs.get(), *core().cc_models, monday_))
        rows.append(std::make_shared<Row>(Row{item, static_cast<int>(rows.size())}));
    rows_.setItems(rows);
}

} // namespace tessarune
