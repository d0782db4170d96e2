#pragma once

#include "platform/Value.h"
#include "views/popups/filters/FilterYearsPresenter.h"

namespace tessarune {

/// The decade filter: years of release, chosen decade by decade from the 1950s to the 2020s. It starts out offering
/// every year up to the current one, and is the caller of FILTER_YEAR_CHANGED after each change by the user.
class FilterYearViewPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A region of a window")
    Q_PROPERTY(QVariantList decades READ decades CONSTANT)

public:
    explicit FilterYearViewPresenter(Presenter* owner);

    /// Each a `FilterYearsPresenter`, the earliest first.
    QVariantList decades() const;

    /// Offers only these years, whose values are integers in ascending order, and applies the held text again. A
    /// decade without any is disabled, but keeps its years, and what the text selects of them stays in the value.
    void setEnabledYears(const QList<SelectionList::Item>& years);
    /// Holds a text of years, each followed by ";", and selects them. None changes nothing.
    void setDatas(const NullableText& text);
    /// The selected years, the earlier decades first.
    QString getValue(QChar separator = ';', bool endsWithSeparator = true) const;

private:
    QList<FilterYearsPresenter*> decades_;
    NullableText held_;
};

} // namespace tessarune
