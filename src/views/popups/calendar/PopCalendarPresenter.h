#pragma once

#include "views/base/RowModel.h"
#include "views/base/WindowPresenter.h"
#include "views/popups/calendar/CalendarRules.h"

namespace tessarune {

/// Four weeks of announcements, message groups and programmes, to look at only. It reads the records when it opens and
/// at each move.
class PopCalendarPresenter : public WindowPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(tessarune::Rows* rows READ rows CONSTANT)
    Q_PROPERTY(QStringList weekHeaders MEMBER weekHeaders_ NOTIFY weeksChanged)

public:
    explicit PopCalendarPresenter(const ViewContext& context);

    Rows* rows() { return &rows_; }
    Q_INVOKABLE void moveBy(int weeks);

signals:
    void weeksChanged();

private:
    struct Row : CalendarItem {
        int position = 0;
    };

    void setDatas();

    QDate monday_;
    QStringList weekHeaders_;
    RowModel<Row> rows_;
};

} // namespace tessarune
