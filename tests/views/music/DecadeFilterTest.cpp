/*
 * Checks a filter of years grouped by decade, first through its presenter and then by taps in the
 * finder. Years go in as text or as an offer of items and come out through getValue(), while a
 * Recorded notes each FILTER_YEAR_CHANGED and its sender.
 */
#include "support/screen/ScreenTest.h"
#include "views/popups/filters/FilterYearViewPresenter.h"
#include "views/popups/finder/PopFindMP3Presenter.h"

namespace tessarune::test {
namespace {

QList<SelectionList::Item> items(const QList<int>& years) {
    QList<SelectionList::Item> offered;
    for (const int year : years)
        offered.append({QString::number(year), year});
    return offered;
}

FilterYearsPresenter& decade(const FilterYearViewPresenter& filter, int startYear) {
    // Decades are held from 1950 on, so 1980 is at (1980 - 1950) / 10 = 3. A start year outside
    // 1950 to 2020 would break the bounds of at().
    return *filter.decades().at((startYear - 1950) / 10).value<FilterYearsPresenter*>();
}

using DecadeFilter = ScreenTest;

TEST_F(DecadeFilter, KeepsTheHeldTextThroughEveryOfferOfYears) {
    openHome();
    FilterYearViewPresenter filter(&windows().open<PopFindMP3Presenter>());
    Recorded changed(core(), RadioEvents::FILTER_YEAR_CHANGED);
    EXPECT_EQ(decade(filter, 2020).label(), "2020->2026");

    // 1949 and 2027 lie outside the decades and x is no number, so they drop out; the rest is
    // sorted. The {} that follows leaves the held years alone, unlike the "" further down, which
    // clears them.
    filter.setDatas("1995;1984;1981;1949;2027;x;");
    filter.setDatas({});
    EXPECT_EQ(filter.getValue(), "1981;1984;1995;");
    EXPECT_EQ(filter.getValue(',', false), "1981,1984,1995");

    decade(filter, 1960).years()->selectAll();
    filter.setEnabledYears(items({1949, 1981, 2003, 1984, 1985, 2030}));
    EXPECT_EQ(filter.getValue(), "1984;1995;");
    // 1981 and 2003 switch on their decades; 1949 and 2030 belong to none.
    for (int startYear = 1950; startYear <= 2020; startYear += 10)
        EXPECT_EQ(decade(filter, startYear).isEnabled(), startYear == 1980 || startYear == 2000) << startYear;

    filter.setDatas("");
    EXPECT_EQ(filter.getValue(), "");
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(DecadeFilter, OnlyOneListIsOpenAndOnlyForAChosenDecade) {
    openHome();
    auto& finder = windows().open<PopFindMP3Presenter>();
    finder.tapStyle(0);
    FilterYearViewPresenter other(&finder);
    Recorded changed(core(), RadioEvents::FILTER_YEAR_CHANGED);
    const auto tap = [this](int startYear, const char* part) {
        screen().tap(named(part).in(QString("decade%1").arg(startYear)));
    };

    tap(1980, "marker");
    tap(1990, "marker");
    EXPECT_EQ(screen().items("years").size(), 1);
    EXPECT_TRUE(screen().shows(named("years").in("decade1990")));
    // A label opens and closes the list of a chosen decade. 1950 was not chosen, so its label
    // opens none.
    for (const auto& [startYear, opens] :
         {std::pair{1980, true}, {1980, false}, {1980, true}, {1950, false}, {1990, true}}) {
        tap(startYear, "label");
        EXPECT_EQ(screen().shows("years"), opens);
    }
    decade(other, 2000).tapMarker();
    EXPECT_FALSE(screen().shows("years"));

    tap(1980, "marker");
    EXPECT_FALSE(screen().shows(named("dot").in("decade1980")));
    const QObject* own = finder.filters()->years();
    // One event for each marker tapped: 1980, 1990, 2000 in the other filter, and 1980 again. The
    // labels send none.
    EXPECT_EQ(changed.callers, (QList<const QObject*>{own, own, &other, own}));
}

} // namespace
} // namespace tessarune::test
