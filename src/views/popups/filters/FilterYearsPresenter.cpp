/*
 * Manages one decade's years and its place among the decades that open and close together. A tap
 * does not open the list directly: it dispatches FILTER_YEAR_SELECTED with this decade as the
 * caller, and every listening decade sets its own open state from that. Changes by the user leave
 * through edited().
 */
#include "views/popups/filters/FilterYearsPresenter.h"

#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "platform/clock/Clock.h"

namespace tessarune {

FilterYearsPresenter::FilterYearsPresenter(Presenter* filter, int startYear)
    : Presenter(filter), startYear_(startYear) {
    connect(&years_, &SelectionList::change, this, &FilterYearsPresenter::edited);
    // Every decade of every filter hears this, so only one list is ever open.
    listen(RadioEvents::FILTER_YEAR_SELECTED,
           [this](NoPayload, const Caller& tapped) { setOpen(tapped == this && years_.hasSelection() && !open_); });
}

int FilterYearsPresenter::endYear() const {
    // During 2024, the decade 2020 ends at 2024 and not 2029; 1980 ends at 1989.
    return std::min(startYear_ + 9, clock().now().date().year());
}

QString FilterYearsPresenter::label() const {
    return QString("%1->%2").arg(startYear_).arg(endYear());
}

void FilterYearsPresenter::setEnabled(bool enabled) {
    change(enabled_, enabled, &FilterYearsPresenter::enabledChanged);
}

void FilterYearsPresenter::setDefaultDataProvider() {
    QList<SelectionList::Item> years;
    for (int year = startYear_; year <= endYear(); ++year)
        years.append({QString::number(year), year});
    setYearDataProvider(years);
}

void FilterYearsPresenter::setYearDataProvider(const QList<SelectionList::Item>& years) {
    years_.setItems(years);
    setEnabled(!years.isEmpty());
}

QStringList FilterYearsPresenter::getValues() const {
    return QVariant(years_.selectedValues()).toStringList();
}

void FilterYearsPresenter::setValues(const QStringList& years) {
    QVariantList values;
    // The default items hold integers, so the texts are converted to match them.
    for (const QString& year : years)
        values.append(year.toInt());
    years_.setSelectedValues(values);
}

void FilterYearsPresenter::tapMarker() {
    if (years_.hasSelection())
        years_.clearSelection();
    else
        years_.selectAll();
    // Comes after the selection has changed, because the listener reads hasSelection(): a cleared
    // decade closes, and a closed one that was just filled opens.
    tapLabel();
    emit edited();
}

// A second tap closes the list. With no year selected, it stays closed.
void FilterYearsPresenter::tapLabel() {
    core().dispatch(RadioEvents::FILTER_YEAR_SELECTED, {}, this);
}

} // namespace tessarune
