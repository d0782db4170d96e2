#pragma once

#include <QAnyStringView>
#include <QList>
#include <QString>

#include <concepts>
#include <initializer_list>
#include <variant>

namespace tessarune {

/// A text that may be none. The service tells none from the empty text, so a field that is sent back remembers which
/// it was; to every reader, none is simply empty.
class NullableText : public QString {
public:
    NullableText() = default;
    NullableText(QString text) : QString(std::move(text)), present_(true) {}
    NullableText(const char* text) : QString(text), present_(true) {}

    bool isNone() const { return !present_ && isEmpty(); }

private:
    bool present_ = false;
};

class Value;
struct Member;
using ValueList = QList<Value>;

/// Named values in the order in which they were given, which is the order on the wire. Cheap to copy.
class Record {
public:
    Record();
    Record(std::initializer_list<Member> members);
    /// Takes members whose keys are known to differ.
    explicit Record(QList<Member> members);

    /// The member's value; none when there is no such member.
    const Value& operator[](QAnyStringView key) const;
    bool contains(QAnyStringView key) const;
    /// Replaces the member where it stands, or appends it.
    void set(const QString& key, Value value);
    void remove(QAnyStringView key);

    const QList<Member>& members() const { return members_; }
    bool isEmpty() const { return members_.isEmpty(); }

    /// Equal members in the same order.
    bool operator==(const Record& other) const;

private:
    const Member* find(QAnyStringView key) const;

    QList<Member> members_;
};

/// Anything that travels to or from the service, a store or the broker. Cheap to copy.
///
/// The service sends numbers as texts and leaves members out, so reading never fails: every `to…` converts what it
/// can and otherwise gives the type's empty value.
class Value {
public:
    enum class Type { None, Bool, Int, Real, Text, List, Record };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(std::same_as<bool> auto flag) : held_(flag) {}
    Value(int number) : held_(number) {}
    Value(double number) : held_(number) {}
    /// An integer where it fits 32 bits, else a real.
    Value(qint64 number);
    Value(const char* text) : held_(QString(text)) {}
    Value(QString text) : held_(std::move(text)) {}
    Value(const NullableText& text);
    Value(ValueList list) : held_(std::move(list)) {}
    Value(Record record) : held_(std::move(record)) {}

    Type type() const { return static_cast<Type>(held_.index()); }
    bool isNone() const { return type() == Type::None; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Int || type() == Type::Real; }
    bool isText() const { return type() == Type::Text; }
    bool isList() const { return type() == Type::List; }
    bool isRecord() const { return type() == Type::Record; }

    /// The text form: "true", "12", "0.5", a list's items joined by commas, a record as JSON. None stays none.
    NullableText toText() const;
    /// The numeric value: 0 for a blank text; not-a-number for none and for anything unreadable.
    double toReal() const;
    /// `toReal` with the fraction cut; 0 when that is not a 32-bit number.
    int toInt() const;
    /// The whole number at the start of the text form: 12 for "12 px"; 0 when there is none.
    int toLeadingInt() const;
    /// False for none, false, 0, not-a-number and the empty text. The service's "0" and "1" go through `decBoolean`.
    bool isTruthy() const;
    /// A list's items. A record gives its values, for the gateway sends a list with gaps in its keys as a record.
    ValueList toList() const;
    Record toRecord() const;

    /// A record's member; none for any other value.
    const Value& operator[](QAnyStringView key) const;

    /// Of the same type and equal; integers and reals compare by value.
    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, int, double, QString, ValueList, Record> held_;
};

struct Member {
    QString key;
    Value value;

    bool operator==(const Member&) const = default;
};

} // namespace tessarune
