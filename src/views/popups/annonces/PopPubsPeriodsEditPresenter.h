#pragma once

#include "components/widgets/dates/Day.h"
#include "models/CCPubs.h"
#include "views/base/RowModel.h"
#include "views/base/WindowPresenter.h"

#include <QStringList>

namespace tessarune {

/// The broadcast periods of one slot. Every change of a period sends the whole period at once, unchecked: the service
/// takes a last day before the first, or a to hour before the from hour, as it stands.
class PopPubsPeriodsEditPresenter : public WindowPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QString name READ name NOTIFY daysChanged)
    Q_PROPERTY(QString nameColor READ nameColor CONSTANT)
    Q_PROPERTY(tessarune::Rows* rows READ rows CONSTANT)
    Q_PROPERTY(QStringList days READ days NOTIFY daysChanged)
    /// The row chosen for deletion; -1 for none.
    Q_PROPERTY(int selected MEMBER selected_ NOTIFY selectedChanged)

public:
    PopPubsPeriodsEditPresenter(const ViewContext& context, Shared<CCPubItem> pi);

    QString name() const;
    QString nameColor() const;
    Rows* rows() { return &rows_; }
    QStringList days() const;

    Q_INVOKABLE void add();
    Q_INVOKABLE void removeSelected();
    /// No date opens that side.
    Q_INVOKABLE void setStart(int row, tessarune::Day day);
    Q_INVOKABLE void setEnd(int row, tessarune::Day day);
    Q_INVOKABLE void setFromHour(int row, int hour);
    Q_INVOKABLE void setToHour(int row, int hour);
    /// `choice` is an index in `days`.
    Q_INVOKABLE void setDay(int row, int choice);

signals:
    /// The language has changed.
    void daysChanged();
    void selectedChanged();

private:
    void setDatas();
    void save(int row, const std::function<void(CCPubsPeriodsItem&)>& change);
    int dayChoice(const CCPubsPeriodsItem& period) const;

    const Shared<CCPubItem> pi_;
    RowModel<CCPubsPeriodsItem> rows_;
    int selected_ = -1;
};

} // namespace tessarune
