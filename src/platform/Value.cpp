/*
 * Converts loosely typed values to text, numbers, lists and records, and looks up the members of
 * ordered records. Conversions start from the alternative that the variant `held_` contains;
 * `type()` casts its index, so the enum and the variant's alternatives must stay in the same
 * order. Lookups return a reference to a stored value or to one shared empty value, so a chain of
 * missing members can be followed without a check at each step.
 */
#include "platform/Value.h"

#include "platform/Json.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tessarune {
namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// Being static, it lets the lookups return a reference even when there is nothing to refer to.
const Value& none() {
    static const Value value;
    return value;
}

QString realText(double number) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    const double size = std::abs(number);
    // Fixed notation from 1e-6 up to just below 1e21, an exponent outside: 0.5 gives "0.5", 1e21
    // gives "1e+21".
    const bool plain = size == 0 || (size >= 1e-6 && size < 1e21);
    return QString::number(number, plain ? 'f' : 'g', QLocale::FloatingPointShortest);
}

double textValue(QStringView text) {
    text = text.trimmed();
    if (text.isEmpty())
        return 0;
    bool readable = false;
    const double number = text.toDouble(&readable);
    return readable ? number : NOT_A_NUMBER;
}

} // namespace

// The constructors are defined here because `Member` is still incomplete where the header declares
// `Record`.
Record::Record() = default;

Record::Record(std::initializer_list<Member> members) : members_(members) {}

Record::Record(QList<Member> members) : members_(std::move(members)) {}

const Member* Record::find(QAnyStringView key) const {
    const auto found = std::ranges::find_if(members_, [key](const Member& m) { return QAnyStringView(m.key) == key; });
    return found == members_.end() ? nullptr : &*found;
}

const Value& Record::operator[](QAnyStringView key) const {
    const Member* member = find(key);
    return member ? member->value : none();
}

bool Record::contains(QAnyStringView key) const {
    return find(key) != nullptr;
}

void Record::set(const QString& key, Value value) {
    if (const Member* member = find(key)) {
        // The position is kept rather than the pointer: `members_[index]` first detaches a list
        // that is shared with another copy, and the pointer would still lead into the shared one.
        const qsizetype index = member - members_.constData();
        members_[index].value = std::move(value);
    } else {
        members_.append({key, std::move(value)});
    }
}

void Record::remove(QAnyStringView key) {
    if (const Member* member = find(key))
        members_.removeAt(member - members_.constData());
}

bool Record::operator==(const Record& other) const {
    return members_ == other.members_;
}

Value::Value(qint64 number) {
    // 2147483647 stays an integer; 2147483648 becomes a real, which is exact for whole numbers up
    // to 2^53.
    if (std::in_range<int>(number))
        held_ = static_cast<int>(number);
    else
        held_ = static_cast<double>(number);
}

Value::Value(const NullableText& text) {
    // An empty text that is present is still held as a text; only none leaves `held_` empty.
    if (!text.isNone())
        held_.emplace<QString>(text);
}

NullableText Value::toText() const {
    switch (type()) {
    case Type::None:
        break;
    case Type::Bool:
        return std::get<bool>(held_) ? "true" : "false";
    case Type::Int:
        return QString::number(std::get<int>(held_));
    case Type::Real:
        return realText(std::get<double>(held_));
    case Type::Text:
        return std::get<QString>(held_);
    case Type::List: {
        QStringList items;
        // Nested lists come out flat and none leaves a gap: a list of 1, none and the list 2, 3
        // gives "1,,2,3".
        for (const Value& item : std::get<ValueList>(held_))
            items.append(item.toText());
        return items.join(',');
    }
    case Type::Record:
        return QString::fromUtf8(Json::write(*this));
    }
    return {};
}

double Value::toReal() const {
    switch (type()) {
    case Type::Bool:
        return std::get<bool>(held_) ? 1 : 0;
    case Type::Int:
        return std::get<int>(held_);
    case Type::Real:
        return std::get<double>(held_);
    case Type::Text:
        return textValue(std::get<QString>(held_));
    default:
        return NOT_A_NUMBER;
    }
}

int Value::toInt() const {
    const double whole = std::trunc(toReal());
    // Checked before the cast, which is undefined for a double outside the range of int.
    // Not-a-number fails both comparisons and gives 0; 2147483647.9 has been cut to 2147483647 and
    // still fits.
    const bool fits = whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(whole) : 0;
}

int Value::toLeadingInt() const {
    const QString text = toText().trimmed();
    qsizetype end = text.startsWith('-') || text.startsWith('+') ? 1 : 0;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    // A sign without digits, or a number beyond 32 bits, makes the conversion fail and give 0.
    return QStringView(text).first(end).toInt();
}

bool Value::isTruthy() const {
    // Text is judged by its length alone, so "0" and "false" are truthy; it must not reach the
    // numeric test below.
    if (isText())
        return !std::get<QString>(held_).isEmpty();
    if (isList() || isRecord())
        return true;
    const double number = toReal();
    return number != 0 && !std::isnan(number);
}

ValueList Value::toList() const {
    if (const auto* list = std::get_if<ValueList>(&held_))
        return *list;
    ValueList values;
    if (const auto* record = std::get_if<Record>(&held_)) {
        for (const Member& member : record->members())
            values.append(member.value);
    }
    return values;
}

Record Value::toRecord() const {
    const auto* record = std::get_if<Record>(&held_);
    return record ? *record : Record();
}

const Value& Value::operator[](QAnyStringView key) const {
    const auto* record = std::get_if<Record>(&held_);
    return record ? (*record)[key] : none();
}

bool Value::operator==(const Value& other) const {
    // The integer 1 equals the real 1.0, but neither true nor "1", which are held as other types.
    // Not-a-number equals nothing, itself included.
    return isNumber() && other.isNumber() ? toReal() == other.toReal() : held_ == other.held_;
}

} // namespace tessarune
