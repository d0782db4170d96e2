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

public:
    Day(QDate date = {}) : date_(date) {}

    /// Invalid for none.
    QDate date() const { return date_; }

    bool operator==(const Day&) const = default;

private:
    QDate date_;
};

} // namespace tessarune
