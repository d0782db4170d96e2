#pragma once

#include "models/CCMsgs.h"
#include "views/base/Presenter.h"
#include "views/base/RowModel.h"

#include <QStringList>

namespace tessarune {

/// The timed rows of one weekday of a message group. A row is a copy of its message that holds one of the shared
/// slots; each change of it goes to the service at once.
class MessageSlotsPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A region of the fixed-message tab")
    Q_PROPERTY(tessarune::Rows* rows READ rows CONSTANT)
    Q_PROPERTY(QStringList messages READ messages NOTIFY messagesChanged)
    Q_PROPERTY(QStringList hours READ hours CONSTANT)
    Q_PROPERTY(QStringList minutes READ minutes CONSTANT)

public:
    explicit MessageSlotsPresenter(Presenter* tab);

    Rows* rows() { return &rows_; }
    QStringList messages() const;
    QStringList hours() const;
    QStringList minutes() const;

    /// `group` may be null; `day` counts from 1 = Sunday.
    void show(Shared<CCMsgsGroupeItem> group, int day);

    /// Adds a row at 00:00 without a message. It is sent at its first change.
    Q_INVOKABLE void add();
    /// The three are indexes in their lists. With any that is not, nothing changes.
    Q_INVOKABLE void edit(int row, int message, int hour, int minute);
    Q_INVOKABLE void prelisten(int row);
    Q_INVOKABLE void remove(int row);

signals:
    void messagesChanged();
    /// That row is new, or has gone to its place by time, which may be out of sight.
    void rowPlaced(int row);

private:
    void rebuild();
    void reveal(const Shared<CCMsgsPeriodsItem>& slot);
    int choiceOf(const CCMsgItem& row) const;
    Shared<CCMsgItem> placeholder();

    Shared<CCMsgsGroupeItem> group_;
    int day_ = 0;
    SharedList<CCMsgItem> choices_;
    /// The slots whose first save is on its way. Until they have their id, another save would create them again.
    SharedList<CCMsgsPeriodsItem> beingCreated_;
    RowModel<CCMsgItem> rows_;
};

} // namespace tessarune
