/*
 * Builds calendar names from the locale that Texts holds at the moment of the call. Nothing is
 * cached, so passing on `localeChanged` is enough for bindings to read the names again.
 */
#include "components/widgets/dates/CalendarNames.h"

#include "platform/texts/Texts.h"

#include <QLocale>

namespace tessarune {
namespace {

QLocale language() {
    return QLocale(Texts::instance().locale());
}

// For languages such as French, whose day and month names are written in lower case.
QString capitalised(const QString& name) {
    return name.left(1).toUpper() + name.mid(1);
}

} // namespace

CalendarNames::CalendarNames(QObject* parent) : QObject(parent) {
    connect(&Texts::instance(), &Texts::localeChanged, this, &CalendarNames::languageChanged);
}

QStringList CalendarNames::weekdays() {
    QStringList names;
    // Qt::Monday to Qt::Sunday are 1 to 7, the same numbers that QLocale takes.
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        names.append(capitalised(language().standaloneDayName(day, QLocale::ShortFormat).left(2)));
    return names;
}

QString CalendarNames::monthOf(QDate date) {
    return capitalised(language().standaloneMonthName(date.month())) + ' ' + QString::number(date.year());
}

} // namespace tessarune
