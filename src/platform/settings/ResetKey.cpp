/*
 * Reads the four parts of a reset key and works out a day's code from them.
 */
#include "platform/settings/ResetKey.h"

#include <QRegularExpression>

namespace tessarune {

std::optional<ResetKey> ResetKey::read(const QString& text) {
    static const QRegularExpression FORM(
        QRegularExpression::anchoredPattern("([0-9*#]{2}),([1-9][0-9]{0,2}),([1-9][0-9]{0,2}),([0-9*#]{2})"));
    const QRegularExpressionMatch key = FORM.match(text);
    if (!key.hasMatch())
        return {};
    return ResetKey{key.captured(1), key.captured(2).toInt(), key.captured(3).toInt(), key.captured(4)};
}

// With "12,7,31,#4", 5 March gives 7 * 5 + 31 * 3 = 128 and so "12128#4"; the number is not padded
// with zeros.
QString ResetKey::codeOn(QDate day) const {
    return prefix + QString::number((dayFactor * day.day() + monthFactor * day.month()) % 1000) + suffix;
}

} // namespace tessarune
