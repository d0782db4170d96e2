#pragma once

#include "components/widgets/selection/SelectionList.h"
#include "views/base/Presenter.h"

namespace tessarune {

/// One decade of the decade filter: a marker for the whole of it, and the list of its years.
class FilterYearsPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A row of the decade filter")
    Q_PROPERTY(int startYear READ startYear CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
    /// The decade counts as chosen while one of these is selected.
    Q_PROPERTY(tessarune::SelectionList* years READ years CONSTANT)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool open MEMBER open_ NOTIFY openChanged)

public:
    FilterYearsPresenter(Presenter* filter, int startYear);

    int startYear() const { return startYear_; }
    QString label() const;
    SelectionList* years() { return &years_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// Offers the decade's years up to the current one.
    void setDefaultDataProvider();
    /// Offers these years, none of them selected. Without any, the decade is disabled.
    void setYearDataProvider(const QList<SelectionList::Item>& years);
    /// The selected years, in the order in which they were selected.
    QStringList getValues() const;
    void setValues(const QStringList& years);

    Q_INVOKABLE void tapMarker();
    Q_INVOKABLE void tapLabel();

signals:
    void enabledChanged();
    void openChanged();
    /// The user has changed the selection.
    void edited();

private:
    int endYear() const;
    void setOpen(bool open) { change(open_, open, &FilterYearsPresenter::openChanged); }

    const int startYear_;
    SelectionList years_;
    bool enabled_ = false;
    bool open_ = false;
};

} // namespace tessarune
