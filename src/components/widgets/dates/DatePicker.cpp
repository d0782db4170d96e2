/*
 * Keeps a chosen date and, apart from it, the first day of the month on show. `turn` and
 * `showOwnMonth` move only the month, while the picks and `clear` all go through `choose`, which
 * changes only the date. Cells are computed from both whenever they are read.
 */
#include "components/widgets/dates/DatePicker.h"

#include "components/widgets/dates/CalendarNames.h"
#include "platform/clock/Clock.h"
#include "platform/texts/Texts.h"

namespace tessarune {
namespace {

// Six weeks hold any month: at worst 6 days before a first that is a Sunday, plus 31, make 37.
constexpr int CELLS = 6 * 7;

QDate today() {
    return Clock::instance().now().date();
}

} // namespace

DatePicker::DatePicker(QObject* parent) : QObject(parent) {
    connect(&Texts::instance(), &Texts::localeChanged, this, &DatePicker::pageChanged);
    showOwnMonth();
}

QString DatePicker::month() const {
    return CalendarNames::monthOf(firstOfMonth_);
}

QVariantList DatePicker::cells() const {
    const QDate now = today();
    QVariantList cells;
    for (int cell = 0; cell < CELLS; ++cell) {
        const QDate date = dateAt(cell);
        cells.append(QVariantMap{{"number", date.day()},
                                 {"inMonth", date.month() == firstOfMonth_.month()},
                                 {"today", date == now},
                                 {"chosen", date == day_.date()}});
    }
    return cells;
}

void DatePicker::showOwnMonth() {
    const QDate date = day_.date().isValid() ? day_.date() : today();
    // On the 17th this goes back 16 days, to the 1st.
    firstOfMonth_ = date.addDays(1 - date.day());
    emit pageChanged();
}

void DatePicker::turn(int months) {
    firstOfMonth_ = firstOfMonth_.addMonths(months);
    emit pageChanged();
}

void DatePicker::pick(int cell) {
    choose(dateAt(cell));
}

void DatePicker::pickToday() {
    choose(today());
}

// If the 1st is a Thursday (4), cell 0 lies 1 - 4 = -3 days from it, on the Monday before.
QDate DatePicker::dateAt(int cell) const {
    return firstOfMonth_.addDays(Qt::Monday - firstOfMonth_.dayOfWeek() + cell);
}

void DatePicker::choose(QDate date) {
    if (date == day_.date())
        return;
    day_ = date;
    emit dayChanged();
    emit edited();
}

} // namespace tessarune
