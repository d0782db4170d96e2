#pragma once

// What the programme calendar shows, worked out from the account's records.

#include <QDate>
#include <QList>
#include <QString>

#include <array>

namespace tessarune {

struct CCModels;
struct CCMsgs;
struct CCPubs;
struct CCPubsPeriodsItem;
struct DatedGroup;

constexpr int CALENDAR_WEEKS = 4;

/// A stretch of a week, in days from its Monday at 00:00. It is empty unless `y` lies after `x`.
struct Span {
    double x = 0, y = 0;

    bool isEmpty() const { return y <= x; }
    bool operator==(const Span&) const = default;
};
using Spans = QList<Span>;

/// One row of the calendar.
struct CalendarItem {
    enum Type { Title, Entry, Period, MessageGroup, GridGroup };
    using Weeks = std::array<Spans, CALENDAR_WEEKS>;

    Type type = Title;
    QString label;
    /// When the row applies.
    Weeks ar_points = {};
    /// On the row of a default group: when a dated group takes over.
    Weeks ar_exclude = {};
};

QDate mondayOf(QDate day);
/// "28/12 - 3/1"
QString weekHeader(QDate monday);

Span groupSpan(const DatedGroup& group, QDate monday);
Spans periodSpans(const CCPubsPeriodsItem& period, QDate monday);
QString getLabelPeriods(const CCPubsPeriodsItem& period);

/// The rows of the weeks from `monday` on. `announcements` and `messages` are null before the configuration has
/// arrived.
QList<CalendarItem> calendarRows(const CCPubs* announcements, const CCMsgs* messages, const CCModels& grids,
                                 QDate monday);

} // namespace tessarune
