/*
 * Spreads the years of release over one list per decade, and joins what is selected there into one
 * text. An edit in any decade goes out as a single event, FILTER_YEAR_CHANGED, with this filter as
 * its caller. The last text given to setDatas() is held, because filling a decade's list clears
 * its selection.
 */
#include "views/popups/filters/FilterYearViewPresenter.h"

#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"

namespace tessarune {
namespace {

constexpr int FIRST_DECADE = 1950, LAST_DECADE = 2020;

/// By their decade's first year. Should a decade come twice, its later run stands.
QMap<int, QList<SelectionList::Item>> runsByDecade(const QList<SelectionList::Item>& years) {
    QMap<int, QList<SelectionList::Item>> runs;
    for (int running = 0; const SelectionList::Item& year : years) {
        // Integer division drops the last digit: 1987 / 10 * 10 is 1980.
        const int decade = year.value.toInt() / 10 * 10;
        // A change of decade starts a new run and discards an earlier one: 1981, 1990, 1983 leaves
        // only 1983 in the 1980s.
        if (std::exchange(running, decade) != decade)
            runs.remove(decade);
        runs[decade].append(year);
    }
    return runs;
}

} // namespace

FilterYearViewPresenter::FilterYearViewPresenter(Presenter* owner) : Presenter(owner) {
    for (int startYear = FIRST_DECADE; startYear <= LAST_DECADE; startYear += 10) {
        auto* decade = new FilterYearsPresenter(this, startYear);
        decade->setDefaultDataProvider();
        connect(decade, &FilterYearsPresenter::edited, this,
                [this] { core().dispatch(RadioEvents::FILTER_YEAR_CHANGED, {}, this); });
        decades_.append(decade);
    }
}

QVariantList FilterYearViewPresenter::decades() const {
    QVariantList decades;
    for (FilterYearsPresenter* decade : decades_)
        decades.append(QVariant::fromValue(decade));
    return decades;
}

void FilterYearViewPresenter::setEnabledYears(const QList<SelectionList::Item>& years) {
    const auto runs = runsByDecade(years);
    for (FilterYearsPresenter* decade : std::as_const(decades_)) {
        // A run outside the constant range, such as 1940, matches no decade here and is not
        // offered.
        if (runs.contains(decade->startYear()))
            decade->setYearDataProvider(runs[decade->startYear()]);
        else
            decade->setEnabled(false);
    }
    setDatas(held_);
}

void FilterYearViewPresenter::setDatas(const NullableText& text) {
    if (text.isNone())
        return;
    held_ = text;
    // The last ";" leaves an empty part, which is skipped: "1984;1987;" gives two years. Each
    // decade then receives the whole list.
    const QStringList years = text.split(';', Qt::SkipEmptyParts);
    for (FilterYearsPresenter* decade : std::as_const(decades_))
        decade->setValues(years);
}

QString FilterYearViewPresenter::getValue(QChar separator, bool endsWithSeparator) const {
    QStringList years;
    for (const FilterYearsPresenter* decade : decades_)
        years += decade->getValues();
    const QString text = years.join(separator);
    // 1984 and 1991 give "1984;1991;" by default, or "1984,1991" with a comma and no end
    // separator. Without years the text stays empty, so callers can test it with isEmpty().
    return endsWithSeparator && !years.isEmpty() ? text + separator : text;
}

} // namespace tessarune
