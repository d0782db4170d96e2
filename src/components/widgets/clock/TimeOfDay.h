#pragma once

#include "platform/clock/Timer.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tessarune {

/// The local time as "09:05", read again at each turn of the minute.
class TimeOfDay : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER text_ NOTIFY textChanged)

public:
    explicit TimeOfDay(QObject* parent = nullptr);

signals:
    void textChanged();

private:
    void read();

    Clock& clock_ = Clock::instance();
    Timer nextMinute_{clock_, [this] { read(); }};
    QString text_;
};

} // namespace tessarune
