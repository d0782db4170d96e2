#pragma once

#include "components/widgets/dates/Day.h"

#include <QObject>
#include <QVariantList>

namespace tessarune {

/// The state of a `DateField`: its date, and the month that its calendar shows.
class DatePicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessarune::Day day MEMBER day_ NOTIFY dayChanged)
    Q_PROPERTY(QString text READ text NOTIFY dayChanged)
    Q_PROPERTY(QString month READ month NOTIFY pageChanged)
    /// Six weeks from a Monday; each cell has `number`, `inMonth`, `today` and `chosen`.
    Q_PROPERTY(QVariantList cells READ cells NOTIFY pageChanged)

public:
    explicit DatePicker(QObject* parent = nullptr);

    QString text() const { return day_.date().toString("dd/MM/yyyy"); }
    QString month() const;
    QVariantList cells() const;

    /// Turns to the month of the date, or to the current month when there is none.
    Q_INVOKABLE void showOwnMonth();
    Q_INVOKABLE void turn(int months);
    Q_INVOKABLE void pick(int cell);
    Q_INVOKABLE void pickToday();
    Q_INVOKABLE void clear() { choose({}); }

signals:
    void dayChanged();
    void pageChanged();
    /// The user has chosen another date, or none.
    void edited();

private:
    QDate dateAt(int cell) const;
    void choose(QDate date);

    Day day_;
    QDate firstOfMonth_;
};

} // namespace tessarune
