#pragma once

#include <QDate>
#include <QMetaType>
#include <QtQml/qqmlregistration.h>

namespace tessarune {

/// A calendar date, or none, on its way through QML. A bare `QDate` becomes a JavaScript instant there and may come
/// back as the day before, depending on the time zone; this does not.
class Day {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(bool empty READ isEmpty CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)

public:
    Day(QDate date = {}) : date_(date) {}

    /// Invalid for none.
    QDate date() const { return date_; }
    bool isEmpty() const { return !date_.isValid(); }
    QString text() const { return date_.toString("dd/MM/yyyy"); }

    bool operator==(const Day&) const = default;

private:
    QDate date_;
};

} // namespace tessarune
