/*
 * Small conversions between stored values and what a screen shows: dates, durations, file names,
 * language tags, labels and lists. The functions keep no state between calls apart from patterns
 * that are built once, so the order of calls does not matter. Most return a new value; the date
 * field, the duplicate removal and the list append change the caller's object in place. Missing or
 * unusable input mostly gives an empty text or zero instead of an error.
 */
#include "helpers/Tools.h"

#include "platform/console/LogChannel.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace tessarune::Tools {
namespace {

constexpr LogChannel LOG{"Tools"};

// Pads but never cuts: 7 gives "07", while 123 stays "123".
QString twoDigits(int number) {
    return QString::number(number).rightJustified(2, '0');
}

/// One escape gives one UTF-16 unit: the media servers write names in Latin-1, not in UTF-8.
QString decodeUnits(const QString& text) {
    // Exactly one of the two groups takes part in a match, so the last captured index is the group
    // that holds the digits: 1 for "%u00E9", 2 for "%E9". A "%" without valid digits does not
    // match and stays in the text as it is.
    static const QRegularExpression escape("%(?:u([0-9A-Fa-f]{4})|([0-9A-Fa-f]{2}))");
    QString decoded;
    // End of the part of `text` already handled; the plain text between two escapes is copied from
    // here.
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : escape.globalMatch(text)) {
        decoded += QStringView(text).sliced(copied, match.capturedStart() - copied);
        decoded += QChar(match.capturedView(match.lastCapturedIndex()).toUShort(nullptr, 16));
        copied = match.capturedEnd();
    }
    // The rest after the last escape, or the whole text when there was none.
    return decoded + text.sliced(copied);
}

} // namespace

// Two ranges meet when each starts no later than the other ends, given that neither ends before it
// starts. 10:00-11:00 and 11:00-12:00 overlap, because the shared end counts.
bool isDateOverlaps(const QDateTime& start1, const QDateTime& end1, const QDateTime& start2, const QDateTime& end2) {
    return start2 <= end1 && start1 <= end2;
}

bool isDateOverlaps(QDate start1, QDate end1, QDate start2, QDate end2) {
    return start2 <= end1 && start1 <= end2;
}

QString date2String(QDate date) {
    return date.toString(u"dd/MM/yyyy");
}

QString date2StringHour(const QDateTime& time) {
    return time.toLocalTime().toString(u"dd/MM/yyyy HH:mm:ss");
}

QString formatMysqlDateToDate(const QString& text) {
    const QStringList pieces = text.split('-');
    // The pieces are only put in reverse order, not checked to be a date.
    return pieces.size() < 3 ? QString() : pieces[2] + '/' + pieces[1] + '/' + pieces[0];
}

QString formatDuration(double seconds) {
    const bool usable = std::isfinite(seconds) && seconds > 0;
    // Rounding comes before the split into units, so 59.6 gives "1:00" and not "0:60". The
    // remainder is taken while the value is still a double, which keeps the cast within the range
    // of int; 86399.6 rounds to a full day and gives "0:00". Negative, infinite and NaN durations
    // count as 0.
    const int whole = usable ? static_cast<int>(std::fmod(std::floor(seconds + 0.5), 24 * 3600)) : 0;
    const int hours = whole / 3600;
    const int minutes = whole / 60 % 60;
    const QString front = hours != 0 ? QString::number(hours) + ':' + twoDigits(minutes) : QString::number(minutes);
    return front + ':' + twoDigits(whole % 60);
}

int decHour(const Value& seconds) {
    return seconds.toInt() / 3600;
}

double decMin(const Value& seconds) {
    return seconds.toInt() % 3600 / 60.0;
}

QString decFullHour(const Value& seconds) {
    // The cast drops the fraction of a minute: 3750 seconds are 1 hour and 2.5 minutes, shown as
    // "01h02".
    return twoDigits(decHour(seconds)) + 'h' + twoDigits(static_cast<int>(decMin(seconds)));
}

void setFRdateField(DateFieldFormat* field) {
    if (!field)
        return;
    field->formatString = "DD/MM/YYYY";
    // The names stay in Sunday-first order although the week starts on Monday; only
    // `firstDayOfWeek` moves the start.
    field->dayNames = {"D", "L", "M", "M", "J", "V", "S"};
    field->monthNames = {"Janvier", "Fevrier", "Mars",      "Avril",   "Mai",      "Juin",
                         "Juillet", "Aout",    "Septembre", "Octobre", "Novembre", "Decembre"};
    field->firstDayOfWeek = Qt::Monday;
}

QString getFileNameFromURL(const QString& path) {
    // Without any separator both searches give -1, so the name starts at 0.
    const qsizetype start = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1;
    const qsizetype dot = path.lastIndexOf('.');
    // A dot before `start` belongs to a folder, as in "a.b/c", and is no extension. Decoding comes
    // after the cut, so an escaped dot or slash in the name is not taken for a real one:
    // "a/b%2Ec.mp3" gives "b.c".
    return dot < start ? QString() : decodeUnits(path.sliced(start, dot - start));
}

bool isEmailvalide(const QString& text) {
    static const QString atom = R"([^\s<>()\[\]\\.,;:@"]+)";
    static const QString local = atom + R"((\.)" + atom + R"()*|"[^\r\n]+")";
    static const QString domain = R"(\[[0-9]{1,3}(\.[0-9]{1,3}){3}\]|([A-Za-z0-9-]+\.)+[A-Za-z]{2,})";
    // The parentheses keep the alternatives of each side together around the "@", and the
    // anchoring makes the whole text match, not just a part of it.
    static const QRegularExpression address(QRegularExpression::anchoredPattern('(' + local + ")@(" + domain + ')'),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return address.match(text).hasMatch();
}

QString translateLangues(QString text) {
    const std::pair<QString, QString> words[] = {{"francais", qtTrId("lang_francais")},
                                                 {"anglais", qtTrId("lang_anglais")},
                                                 {"italien", qtTrId("lang_italien")},
                                                 {"espagnol", qtTrId("lang_espagnol")},
                                                 {"autre", qtTrId("lang_autre")}};
    // The search is case-sensitive, so each name is looked for with a capital and then without.
    // Each look-up replaces the first occurrence only.
    for (const bool capitalised : {true, false}) {
        for (const auto& [name, word] : words) {
            const qsizetype position = text.indexOf(capitalised ? firstUpper(name) : name);
            if (position >= 0)
                text.replace(position, name.size(), word);
        }
    }
    return text;
}

QString decRadioInfo(const QString& text, const QString& locale) {
    if (!text.contains(';'))
        return text;
    qsizetype start = text.indexOf(locale.left(2) + ':');
    if (start < 0)
        start = text.indexOf(u"fr:");
    if (start < 0)
        return {};
    const qsizetype end = text.indexOf(';', start);
    if (end < 0) {
        LOG.error("Format error on radio description:" + text);
        return {};
    }
    // Skips the two letters and the colon. In "fr:Bonjour;en:Hello;" with "en_US", `start` is 11
    // and `end` is 19, which leaves "Hello".
    return text.first(end).mid(start + 3);
}

QString langue2vers4(const QString& language) {
    if (language == u"fr")
        return "fr_FR";
    return language == u"es" ? "es_ES" : "en_US";
}

QString firstUpper(const QString& text) {
    return text.left(1).toUpper() + text.mid(1);
}

QString txtFix(int width, const QString& text) {
    return text.leftJustified(std::max(width, 0), ' ', true);
}

QString getSerialValueAt(const QString& text, int index) {
    return index < 0 ? QString() : text.mid(index, 1);
}

double getNumber(const Value& value) {
    const double number = value.toReal();
    // Only NaN becomes 0; an infinite value passes through.
    return std::isnan(number) ? 0 : number;
}

QString labelFunctionBool(const Value& row) {
    if (row.isNone())
        return {};
    return row["RAD_COMMUNE"].toText() == u"1" ? "Oui" : "Non";
}

// Works on the caller's list and returns that same list; the original order is lost.
QStringList& removeArrayduplicate(QStringList& texts) {
    texts.sort();
    texts.removeDuplicates();
    return texts;
}

// Only labels are compared; the new row takes the text as both label and value.
bool addIfNotExist(PickList& list, const QString& label) {
    if (getIndexFromField(list, label, &PickItem::label) >= 0)
        return false;
    list.append({label, label});
    return true;
}

} // namespace tessarune::Tools
