/*
 * Checks the date rules behind the calendar, then the calendar window that draws them. The rule
 * tests call the functions directly with dates counted from one fixed Monday and compare spans
 * measured in days from the start of a week, with the end left out. The window test opens the
 * calendar by taps on the home screen, moves it by a week at a time and reads the labels and bar
 * positions back from the screen.
 */
#include "models/CCModels.h"
#include "models/CCMsgs.h"
#include "models/CCPubs.h"
#include "support/screen/ScreenTest.h"
#include "views/popups/calendar/CalendarRules.h"

namespace tessarune::test {
namespace {

/// Daylight saving begins on the Sunday of this week in Europe.
const QDate MONDAY(2026, 3, 23);
// A null date leaves a group or period open on that side; two of them mean that it has no bounds
// at all.
const QDate NONE;

// Day 0 is the Monday itself and day 6 its Sunday; negative numbers reach into earlier weeks, so
// day(-9) is 14 March.
QDate day(int fromMonday) {
    return MONDAY.addDays(fromMonday);
}

// Turns hours into fractions of a day: hoursOf(5, 9, 18) is the Saturday from 5.375 to 5.75.
Span hoursOf(int place, double from, double to) {
    return {place + from / 24, place + to / 24};
}

TEST(CalendarRules, WeeksRunFromMondayToSunday) {
    EXPECT_EQ(mondayOf(day(6)), MONDAY);
    EXPECT_EQ(mondayOf(MONDAY), MONDAY);
    // A week across the new year shows that the header names the month on both sides and no year.
    EXPECT_EQ(weekHeader({2026, 12, 28}), "28/12 - 3/1");
}

TEST(CalendarRules, AGroupCoversItsFirstAndLastDay) {
    // Both dates belong to the group, so its span ends one day after d2. From day 2 to day 8 it
    // fills 2 to 7 this week, and 0 to 2 in the next, where day 8 is the Tuesday. Dates in the
    // wrong order give an empty span.
    const struct {
        QDate d1, d2;
        Span thisWeek, nextWeek;
    } cases[] = {{NONE, NONE, {0, 7}, {0, 7}}, {day(2), day(8), {2, 7}, {0, 2}}, {day(-9), day(6), {0, 7}, {}},
                 {day(7), day(7), {}, {0, 1}}, {day(10), NONE, {}, {3, 7}},      {NONE, day(0), {0, 1}, {}},
                 {day(4), day(1), {}, {}}};
    for (const auto& each : cases) {
        CCModelGroupeItem group;
        group.d1 = each.d1;
        group.d2 = each.d2;
        EXPECT_EQ(groupSpan(group, MONDAY), each.thisWeek) << "case " << &each - cases;
        EXPECT_EQ(groupSpan(group, day(7)), each.nextWeek) << "case " << &each - cases;
    }
}

TEST(CalendarRules, APeriodHasItsDaysAndHoursInItsSpansAndItsLabel) {
    const Texts english;
    const struct {
        QDate d1, d2;
        // Day 0 stands for the whole week, 1 for Sunday, 2 for Monday and 6 for Friday; 9 is no
        // weekday and gives no span. An h2 of 0 sets no end, so 8 and 0 run from 8 to 24.
        int day, h1, h2;
        Spans spans;
        QString label;
    } cases[] = {{NONE, NONE, 0, 0, 0, {{0, 7}}, " - Tous les jours -"},
                 {NONE, NONE, 2, 8, 0, {hoursOf(0, 8, 24)}, " - les Monday à partir de 8h"},
                 {NONE, NONE, 1, 0, 12, {hoursOf(6, 0, 12)}, " - les Sunday jusqu'à 12h"},
                 {day(2), NONE, 6, 0, 0, {{4, 5}}, "-> 25/03/2026 - les Friday"},
                 {NONE, day(1), 6, 0, 0, {}, "<- 24/03/2026 - les Friday"},
                 {day(5),
                  day(6),
                  0,
                  9,
                  18,
                  {hoursOf(5, 9, 18), hoursOf(6, 9, 18)},
                  "28/03/2026 <-> 29/03/2026 - Tous les jours - 9h<->18h"},
                 {NONE, NONE, 9, 0, 0, {}, " - les ?"}};
    for (const auto& each : cases) {
        CCPubsPeriodsItem period;
        std::tie(period.d1, period.d2, period.day, period.h1, period.h2) =
            std::tie(each.d1, each.d2, each.day, each.h1, each.h2);
        EXPECT_EQ(periodSpans(period, MONDAY), each.spans) << qPrintable(each.label);
        EXPECT_EQ(getLabelPeriods(period), each.label);
    }
}

TEST(CalendarRules, OnlyADefaultGroupIsMarkedWhereOthersTakeOver) {
    const Texts english;
    CCModels grids;
    const auto sale = std::make_shared<CCModelGroupeItem>();
    sale->label = "Sale";
    sale->d1 = day(2);
    sale->d2 = day(8);
    grids.lstModelsGroupes.append(sale);

    // Three rows come before the groups even without the two null sources, which puts the sale at
    // index 3.
    QList<CalendarItem> rows = calendarRows(nullptr, nullptr, grids, MONDAY);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[3].ar_exclude, CalendarItem::Weeks());

    grids.lstModelsGroupes.append(std::make_shared<CCModelGroupeItem>());
    rows = calendarRows(nullptr, nullptr, grids, MONDAY);
    EXPECT_EQ(rows[4].label, "defaut");
    // The group added without label or dates gives way to the sale: what is excluded from its row
    // is exactly what the sale covers.
    EXPECT_EQ(rows[4].ar_exclude, rows[3].ar_points);
}

using Calendar = ScreenTest;

TEST_F(Calendar, ShowsFourWeeksOfTheShopAndMovesByOne) {
    openHome();
    const Recorded wentHome(core(), RadioEvents::VIEW_HOME);
    screen().tap("grp_comm");
    screen().tap("grp_comm_calendar");
    EXPECT_TRUE(screen().shows(withText("2/3 - 8/3")));
    EXPECT_TRUE(screen().shows(withText("23/3 - 29/3")));
    EXPECT_TRUE(screen().shows(withText("Group saison")));
    const QStringList shown = screen().texts("dg");
    for (const auto& entry : core().cc_pubs->list) {
        const bool underItsLabel = entry->enabled && entry->nbr > 0 && entry->type != "dir";
        // Comparing the two answers, rather than asking only for the expected labels, also catches
        // an entry that is shown when it should not be.
        EXPECT_EQ(shown.contains(entry->label), underItsLabel) << qPrintable(entry->label);
    }
    portray("PopCalendar");

    // The private sale, in the last row, takes the whole fourth week.
    const Target sale = QString("row%1").arg(screen().property("dg", "count").toInt() - 1);
    EXPECT_EQ(screen().text(sale), "Ventes privées");
    const Target saleBar = named("bar").in(sale);
    // Read anew at each call, because the bar moves with the weeks.
    const auto barStart = [&] { return screen().item(saleBar).mapToScene({}).x(); };
    const qreal inFourthWeek = barStart();
    EXPECT_EQ(screen().items(saleBar).size(), 1);
    screen().tap("bp_next");
    EXPECT_TRUE(screen().shows(withText("30/3 - 5/4")));
    // One week later the sale stands in the third column. Its bar is a week wide, so it has moved
    // left by its own width, give or take a pixel.
    EXPECT_NEAR(barStart(), inFourthWeek - screen().item(saleBar).width(), 1);
    screen().tap("bp_previous");
    screen().tap("bp_previous");
    // Two steps back end the view at 22 March, the day before the sale begins.
    EXPECT_FALSE(screen().shows(saleBar));

    // Its two home controls stand together, as in every full-screen editor, and nothing else leaves it.
    EXPECT_FALSE(screen().shows(named("grp_close").in("PopCalendar")));
    screen().tap("bp_back");
    screen().tap("grp_comm_calendar");
    // The week reached by moving back is forgotten when the window closes.
    EXPECT_FALSE(screen().shows(withText("23/2 - 1/3")));
    screen().tap("bp_home");
    EXPECT_FALSE(screen().shows("PopCalendar"));
    EXPECT_EQ(wentHome.count(), 0);
}

} // namespace
} // namespace tessarune::test
