/*
 * Gives GoogleTest readable text for Qt's and the project's values, and gives tests a stricter
 * text form of a value, a wait that keeps the event loop running, and a parser for local times.
 * The printers for texts and records go through the one for `Value`, which writes JSON.
 */
#include "support/Testing.h"

#include "platform/Json.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QStringList>
#include <QTimer>

// GoogleTest finds `PrintTo` through the namespace of the argument's type, so these must stand
// where Qt declares its classes.
QT_BEGIN_NAMESPACE

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Cut at 400 bytes, so that a large body does not flood the failure message.
void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << testing::PrintToString(bytes.left(400).toStdString());
}

void PrintTo(const QDateTime& time, std::ostream* out) {
    *out << time.toString(Qt::ISODateWithMs).toStdString();
}

QT_END_NAMESPACE

namespace tessarune {

void PrintTo(const NullableText& text, std::ostream* out) {
    PrintTo(Value(text), out);
}

void PrintTo(const Value& value, std::ostream* out) {
    *out << Json::write(value).toStdString();
}

void PrintTo(const Record& record, std::ostream* out) {
    PrintTo(Value(record), out);
}

QString test::wireForm(const Value& value) {
    switch (value.type()) {
    case Value::Type::Real:
        // An integer 2 falls to the default case and stays bare, while a real one gets the prefix,
        // at any depth of lists and records.
        return "real " + value.toText();
    case Value::Type::List: {
        QStringList items;
        for (const Value& item : value.toList())
            items.append(wireForm(item));
        return '[' + items.join(", ") + ']';
    }
    case Value::Type::Record: {
        QStringList members;
        const Record record = value.toRecord();
        for (const Member& member : record.members())
            members.append(member.key + ": " + wireForm(member.value));
        return '{' + members.join(", ") + '}';
    }
    default:
        return QString::fromUtf8(Json::write(value));
    }
}

bool test::waitUntil(const std::function<bool()>& done, Milliseconds limit) {
    const QDeadlineTimer deadline(limit);
    QTimer lookAgain;
    // The wait below sleeps until an event comes. This timer wakes it, so that the deadline and
    // changes made by other threads are noticed in a quiet loop.
    lookAgain.start(5ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // `processEvents` leaves objects given to `deleteLater` alone, so they are deleted here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

QDateTime test::localTime(const QString& text) {
    return QDateTime::fromString(text, "yyyy-MM-dd HH:mm:ss");
}

} // namespace tessarune
