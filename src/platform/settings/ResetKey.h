#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace tessarune {

/// The setting from which the support code of each day is worked out (see docs/support.md).
struct ResetKey {
    /// Reads "prefix,day factor,month factor,suffix"; nothing when the text has another form.
    static std::optional<ResetKey> read(const QString& text);

    /// What clears the manager's PIN on that day: five to seven keys of the keypad.
    QString codeOn(QDate day) const;

    QString prefix;
    int dayFactor = 0;
    int monthFactor = 0;
    QString suffix;
};

} // namespace tessarune
