#pragma once

#include "views/popups/filters/FilterBoxes.h"
#include "views/popups/filters/FilterYearViewPresenter.h"

namespace tessarune {

/// What narrows a search of the music finder, beside its text or its style.
class FinderFiltersPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A region of the music finder")
    Q_PROPERTY(tessarune::FilterBoxes* boxes READ boxes CONSTANT)
    Q_PROPERTY(tessarune::SelectionList* languages READ languages CONSTANT)
    Q_PROPERTY(tessarune::FilterYearViewPresenter* years READ years CONSTANT)
    /// The choices of both duration lists. Each stands at the index of its number; the first, empty, sets no limit.
    Q_PROPERTY(QStringList durations READ durations CONSTANT)
    Q_PROPERTY(int shortest MEMBER shortest_ NOTIFY edited)
    Q_PROPERTY(int longest MEMBER longest_ NOTIFY edited)

public:
    explicit FinderFiltersPresenter(Presenter* finder);

    FilterBoxes* boxes() { return &boxes_; }
    SelectionList* languages() { return &languages_; }
    FilterYearViewPresenter* years() { return &years_; }
    static QStringList durations();

    /// Whether a box, a language or a year is chosen. A duration alone is no reason to search.
    bool narrows() const;
    /// The search as the service wants it, less what the core adds.
    Record request(const QString& find, const QString& style, bool sensible) const;

signals:
    /// The user has changed a filter.
    void edited();

private:
    void showLanguages();

    FilterBoxes boxes_;
    SelectionList languages_;
    FilterYearViewPresenter years_{this};
    int shortest_ = 0, longest_ = 0;
};

} // namespace tessarune
