#pragma once

#include "helpers/PickItem.h"
#include "platform/Value.h"

#include <QDateTime>
#include <QStringList>

#include <functional>

/// Formatting, look-up and checking helpers. The shuffles are in `Shuffle.h`, `hasProgrammation` in `CCModels.h`.
namespace tessarune::Tools {

// Dates and times

/// Whether two ranges, ends included, share at least one instant.
bool isDateOverlaps(const QDateTime& start1, const QDateTime& end1, const QDateTime& start2, const QDateTime& end2);
bool isDateOverlaps(QDate start1, QDate end1, QDate start2, QDate end2);
/// "DD/MM/YYYY"; empty for no date.
QString date2String(QDate date);
/// "DD/MM/YYYY HH:MM:SS" of the local time at that instant; empty for no date.
QString date2StringHour(const QDateTime& time);
/// "2026-03-05" as "05/03/2026"; empty when the text has fewer than three pieces.
QString formatMysqlDateToDate(const QString& text);
/// "1:15", or "1:02:05" when there are hours; whole days are dropped.
QString formatDuration(double seconds);
/// The whole hours in a number of seconds since midnight.
int decHour(const Value& seconds);
/// The minutes past those hours, with their fraction.
double decMin(const Value& seconds);
/// "01h02".
QString decFullHour(const Value& seconds);

/// How a date-entry field shows its date and its calendar.
struct DateFieldFormat {
    QString formatString;
    /// Sunday first.
    QStringList dayNames;
    QStringList monthNames;
    Qt::DayOfWeek firstDayOfWeek = Qt::Sunday;
};
void setFRdateField(DateFieldFormat* field);

// Texts

/// The last part of a path or an address, without its extension, percent-decoded; empty when it has no extension.
QString getFileNameFromURL(const QString& path);
bool isEmailvalide(const QString& text);
/// Replaces the catalogue's French language names by the interface's words.
QString translateLangues(QString text);
/// The part of a description such as "fr:Bonjour;en:Hello;" that is in the language of `locale`, else the French
/// part. A text without ";" is in one language only, and comes back whole.
QString decRadioInfo(const QString& text, const QString& locale);
/// The interface's locale for a two-letter language code.
QString langue2vers4(const QString& language);
QString firstUpper(const QString& text);
/// Cut, or padded with blanks, to `width`.
QString txtFix(int width, const QString& text);
/// The character at `index`; empty beyond the end.
QString getSerialValueAt(const QString& text, int index);
/// The numeric value; 0 when it is not a number.
double getNumber(const Value& value);
/// "Oui" or "Non" for a row's `RAD_COMMUNE`; empty for no row.
QString labelFunctionBool(const Value& row);

// Lists

/// Sorts the texts and keeps one of each.
QStringList& removeArrayduplicate(QStringList& texts);
/// Appends a row of that label and value; false when the list has the label already.
bool addIfNotExist(PickList& list, const QString& label);

/// The index of the first row whose `field` (such as `&PickItem::value`; the row itself by default) equals `value`;
/// -1 when there is none.
template <class Rows, class Wanted, class Field = std::identity>
int getIndexFromField(const Rows& rows, const Wanted& value, Field field = {}) {
    int index = 0;
    for (const auto& row : rows) {
        if (std::invoke(field, row) == value)
            return index;
        ++index;
    }
    return -1;
}

/// `getIndexFromField` over the rows of a drop-down list, which may have none yet.
template <class Rows, class Wanted, class Field = std::identity>
int getComboBoxIndexFromField(const Rows* rows, const Wanted& value, Field field = {}) {
    return rows ? getIndexFromField(*rows, value, field) : -1;
}

/// The label of the row that `getIndexFromField` finds; empty when there is none.
template <class Row, class Wanted, class Field>
QString getLabelFromField(const QList<Row>& rows, const Wanted& value, Field field) {
    const int index = getIndexFromField(rows, value, field);
    return index < 0 ? QString() : QString(rows[index].label);
}

} // namespace tessarune::Tools
