#pragma once

#include "views/base/Presenter.h"

#include <QStringList>

namespace tessarune {

/// The opening hours, and the hours at which the time signal sounds.
class ShopHoursPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A section of the settings window")
    Q_PROPERTY(QStringList hourLabels READ hourLabels CONSTANT)
    Q_PROPERTY(QStringList minuteLabels READ minuteLabels CONSTANT)
    // Each is a row of those lists, which is also its value, or a `Choice::Special`.
    Q_PROPERTY(int openingHour MEMBER openingHour_ NOTIFY timesChanged)
    Q_PROPERTY(int openingMinute MEMBER openingMinute_ NOTIFY timesChanged)
    Q_PROPERTY(int closingHour MEMBER closingHour_ NOTIFY timesChanged)
    Q_PROPERTY(int closingMinute MEMBER closingMinute_ NOTIFY timesChanged)
    Q_PROPERTY(QString tops READ getTops NOTIFY topsChanged)

public:
    explicit ShopHoursPresenter(Presenter* window);

    QStringList hourLabels() const;
    QStringList minuteLabels() const;
    /// Why the times cannot be saved; empty when they can.
    QString problem() const;
    /// "08:30,19:00".
    QString openingHours() const;

    /// "1" or "0" for each hour of the day.
    QString getTops() const { return tops_; }
    Q_INVOKABLE void toggleTop(int hour);

signals:
    void timesChanged();
    void topsChanged();

private:
    int openingHour_, openingMinute_, closingHour_, closingMinute_;
    QString tops_;
};

} // namespace tessarune
