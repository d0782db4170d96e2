/*
 * Converts between Value trees and JSON text. Writing walks the tree recursively and joins the
 * pieces itself, leaving only the escaping of strings to Qt, which lets members keep their order.
 * Reading has Qt parse the text and then converts the result recursively.
 */
#include "platform/Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace tessarune::Json {
namespace {

// Lets Qt do the escaping by writing a one-item array, ["pop"], and cutting off the first and last
// byte.
QByteArray quoted(const QString& text) {
    const QByteArray inBrackets = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return inBrackets.sliced(1, inBrackets.size() - 2);
}

Value converted(const QJsonValue& json) {
    switch (json.type()) {
    case QJsonValue::Bool:
        return json.toBool();
    case QJsonValue::Double:
        // toInt() gives 0 for a number that is no int, so 2.5 and 3000000000 fail the comparison
        // and stay reals, while 3.0 becomes the int 3.
        return json.toInt() == json.toDouble() ? Value(json.toInt()) : Value(json.toDouble());
    case QJsonValue::String:
        return json.toString();
    case QJsonValue::Array: {
        ValueList items;
        for (const QJsonValue item : json.toArray())
            items.append(converted(item));
        return items;
    }
    case QJsonValue::Object: {
        QList<Member> members;
        const QJsonObject object = json.toObject();
        for (auto member = object.begin(); member != object.end(); ++member)
            members.append({member.key(), converted(member.value())});
        return Record(std::move(members));
    }
    // JSON null becomes a default Value.
    default:
        return {};
    }
}

} // namespace

QByteArray write(const Value& value) {
    QByteArrayList pieces;
    switch (value.type()) {
    case Value::Type::Text:
        return quoted(value.toText());
    case Value::Type::List:
        for (const Value& item : value.toList())
            pieces.append(write(item));
        return '[' + pieces.join(',') + ']';
    case Value::Type::Record: {
        const Record record = value.toRecord();
        for (const Member& member : record.members())
            pieces.append(quoted(member.key) + ':' + write(member.value));
        return '{' + pieces.join(',') + '}';
    }
    default:
        // JSON has no notation for infinity or NaN.
        return std::isfinite(value.toReal()) ? value.toText().toUtf8() : "null";
    }
}

std::optional<Value> read(const QByteArray& text) {
    // Qt parses only objects and arrays, so the value is read as the single item of an array.
    const QJsonArray wrapped = QJsonDocument::fromJson('[' + text + ']').array();
    // Malformed text leaves the array empty, as does empty text, and "1,2" gives two items; all
    // three are refused. The text "null" passes and returns a Value, not nullopt.
    if (wrapped.size() != 1)
        return std::nullopt;
    return converted(wrapped.first());
}

} // namespace tessarune::Json
