/*
 * Turns dates and flags into the service's fixed-width texts and back, reading dates by position
 * and leaving the separators unchecked.
 */
#include "helpers/Mysql.h"

namespace tessarune::Mysql {

QString encDate(QDate date) {
    return date.isValid() ? date.toString(Qt::ISODate) : "0000-00-00";
}

QString encDateTime(const QDateTime& time) {
    const QDateTime local = time.toLocalTime();
    return encDate(local.date()) + ' ' + (local.isValid() ? local.time().toString(Qt::ISODate) : "00:00:00");
}

QDateTime decDate(const Value& text) {
    const QString form = text.toText();
    // A position past the end gives 0, so "2024-03-05" alone reads as midnight, while "0000-00-00"
    // fails as a day because Qt has no year 0.
    const auto number = [&form](int position, int length) { return QStringView(form).mid(position, length).toInt(); };
    const QDate day(number(0, 4), number(5, 2), number(8, 2));
    const QTime time(number(11, 2), number(14, 2), number(17, 2));
    if (!day.isValid() || !time.isValid())
        return {};

    QDateTime result(day, time);
    if (!result.isValid()) // the hour that daylight saving skips
        result = QDateTime(day, time.addSecs(3600));
    // The epoch is compared as an instant: in a zone one hour ahead of UTC, it is "1970-01-01
    // 01:00:00" that gives no date.
    return result.toMSecsSinceEpoch() == 0 ? QDateTime() : result;
}

QDate decDay(const Value& text) {
    return decDate(text).date();
}

bool decBoolean(const Value& flag) {
    const QString text = flag.toText();
    return text == u"1" || text.compare(u"true", Qt::CaseInsensitive) == 0;
}

QString encBoolean(bool flag) {
    return flag ? "1" : "0";
}

} // namespace tessarune::Mysql
