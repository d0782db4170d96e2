#pragma once

#include "platform/Value.h"

#include <QDateTime>

/// The text forms in which dates and flags travel to and from the service, all in local time. "No date" is an
/// invalid `QDate` or `QDateTime`.
namespace tessarune::Mysql {

/// "YYYY-MM-DD"; "0000-00-00" for no date.
QString encDate(QDate date);
/// "YYYY-MM-DD HH:MM:SS" of the local time at that instant; "0000-00-00 00:00:00" for no date.
QString encDateTime(const QDateTime& time);

/// Reads either form. Any other text gives no date, and so does the epoch, which the service uses for "unset".
QDateTime decDate(const Value& text);
/// `decDate` where only the day matters.
QDate decDay(const Value& text);

/// True for "1" and for "true" in any case, whether given as a text, a number or a boolean.
bool decBoolean(const Value& flag);
QString encBoolean(bool flag);

} // namespace tessarune::Mysql
