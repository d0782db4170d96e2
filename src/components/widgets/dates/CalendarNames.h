#pragma once

#include <QDate>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tessarune {

/// The names that calendars show, in the interface's language.
class CalendarNames : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Seven short names, Monday first.
    Q_PROPERTY(QStringList weekdays READ weekdays NOTIFY languageChanged)

public:
    explicit CalendarNames(QObject* parent = nullptr);

    static QStringList weekdays();
    /// "March 2026".
    static QString monthOf(QDate date);

signals:
    void languageChanged();
};

} // namespace tessarune
