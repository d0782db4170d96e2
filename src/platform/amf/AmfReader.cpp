/*
 * Decodes AMF 0 and AMF 3 bytes into `Value` trees by recursive descent. `readValue` empties the
 * reference tables and starts in AMF 0, where a marker can hand over to AMF 3. Bytes are consumed
 * through `take`, which checks the bounds, while `addWeight` and `reachDepth` limit size and
 * nesting. Objects and arrays go through `define`, which records what they cost, so that `resolve`
 * can charge a later reference for the same amount. The order in which table entries are added
 * must match the format, for references are plain indexes.
 */
#include "platform/amf/AmfReader.h"

#include <QHash>
#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <bit>

namespace tessarune {
namespace {

constexpr qint64 VALUE_WEIGHT = 64;

// The charge for a text: 10 units cost 32 + 20 = 52.
qint64 textWeight(qint64 length) {
    return VALUE_WEIGHT / 2 + 2 * length;
}

/// A key that comes twice keeps its first place and its last value.
Record recordOf(QList<Member> members) {
    // The hash keeps this linear, where `Record::set` would scan the list for each key. Members
    // a=1, b=2, a=3 become a=3, b=2.
    QHash<QString, qsizetype> places;
    places.reserve(members.size());
    QList<Member> unique;
    unique.reserve(members.size());
    for (Member& member : members) {
        if (const auto place = places.constFind(member.key); place != places.cend()) {
            unique[*place].value = std::move(member.value);
        } else {
            // The key is noted before the member is moved away.
            places.insert(member.key, unique.size());
            unique.append(std::move(member));
        }
    }
    return Record(std::move(unique));
}

template <class Table>
const auto& entryAt(const Table& table, quint32 index) {
    // The tables differ in the signedness of their sizes, which this comparison handles without
    // conversion.
    if (std::cmp_greater_equal(index, table.size()))
        throw AmfError("A reference leads nowhere");
    return table[index];
}

} // namespace

// Plain fields

QByteArrayView AmfReader::take(qint64 count) {
    // Compared with what is left, so a claimed length fails here before anything is allocated for
    // it.
    if (count > bytes_.size() - position_)
        throw AmfError("The data end too soon");
    position_ += count;
    return QByteArrayView(bytes_).sliced(position_ - count, count);
}

quint8 AmfReader::readU8() {
    return take(1).front();
}

quint16 AmfReader::readU16() {
    return qFromBigEndian<quint16>(take(2).data());
}

quint32 AmfReader::readU32() {
    return qFromBigEndian<quint32>(take(4).data());
}

double AmfReader::readDouble() {
    return std::bit_cast<double>(qFromBigEndian<quint64>(take(8).data()));
}

QString AmfReader::readText(qint64 length) {
    const QByteArrayView bytes = take(length);
    addWeight(textWeight(length));
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    // The decoder runs only on conversion to `QString`, so the text must exist before `hasError`
    // is asked. Latin-1 maps each byte to one character and cannot fail.
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QString AmfReader::readUtf() {
    return readText(readU16());
}

// References and limits

void AmfReader::addWeight(qint64 weight) {
    // The total is not reset by `readValue`: the limit covers all the values that one reader
    // reads.
    weight_ += weight;
    if (weight_ > MAX_WEIGHT)
        throw AmfError("The data are too large");
}

void AmfReader::reachDepth(int depth) {
    if (depth > MAX_DEPTH)
        throw AmfError("The data are nested too deeply");
    deepest_ = std::max(deepest_, depth);
}

template <class Read>
Value AmfReader::define(Referents& table, Read read) {
    // The entry is claimed before the content is read, since an outer value is numbered before
    // those inside it. It stays empty meanwhile, which is how `resolve` notices a value that
    // contains itself. An index is kept because nested values may make the table grow and move.
    const size_t index = table.size();
    table.emplace_back();
    addWeight(VALUE_WEIGHT);
    const qint64 weightBefore = weight_;
    const int deepestBefore = std::exchange(deepest_, 0);

    reachDepth(++depth_);
    Value value = read();
    --depth_;

    // The height is counted from the surrounding depth. For a list within a list at the top, the
    // inner has 2 - 1 = 1 and the outer 2 - 0 = 2.
    table[index] = Referent{value, weight_ - weightBefore, deepest_ - depth_};
    // Gives the enclosing value its own maximum back, raised if this one went deeper.
    deepest_ = std::max(deepest_, deepestBefore);
    return value;
}

Value AmfReader::resolve(const Referents& table, quint32 index) {
    const std::optional<Referent>& referent = entryAt(table, index);
    if (!referent)
        throw AmfError("A value contains itself");
    // The copy shares its memory, but whoever walks the result pays for it in full each time.
    addWeight(referent->weight);
    // A value of height 2 referred to at depth 63 would reach 65, and is refused although its own
    // bytes were shallow.
    reachDepth(depth_ + referent->height);
    return referent->value;
}

ValueList AmfReader::readItems(quint32 count, Value (AmfReader::*readItem)()) {
    // Nothing is reserved: the count is only a claim.
    ValueList items;
    // Each item takes at least its marker byte, so a false count ends in `take` when the data run
    // out.
    while (count-- > 0)
        items.append((this->*readItem)());
    return items;
}

Value AmfReader::readValue() {
    amf0Objects_.clear();
    amf3Objects_.clear();
    amf3Strings_.clear();
    amf3Traits_.clear();
    return readAmf0();
}

// AMF 0

Value AmfReader::readAmf0() {
    using enum Amf0Marker;
    addWeight(VALUE_WEIGHT);
    // Any byte can become this enum, known or not, so the default case is needed.
    switch (Amf0Marker{readU8()}) {
    case Null:
    case Undefined:
    case Unsupported:
        return {};
    case Boolean:
        return readU8() != 0;
    case Number:
        return readDouble();
    case Date: {
        const double time = readDouble();
        readU16(); // The time zone, which is reserved.
        return time;
    }
    case String:
        return readUtf();
    case LongString:
    case XmlDocument:
        return readText(readU32());
    case StrictArray:
        return define(amf0Objects_, [this] { return readItems(readU32(), &AmfReader::readAmf0); });
    case EcmaArray:
        readU32(); // The count, which leaves out the named members.
        break;
    case TypedObject:
        readUtf(); // The class name.
        break;
    case Object:
        break;
    case Reference:
        return resolve(amf0Objects_, readU16());
    case Amf3:
        return readAmf3();
    default:
        throw AmfError("Unknown AMF 0 type");
    }
    // Objects and both kinds of array share one table and one numbering.
    return define(amf0Objects_, [this] { return readAmf0Members(); });
}

Record AmfReader::readAmf0Members() {
    QList<Member> members;
    // An empty name ends the members and must be followed by the end marker.
    for (QString key = readUtf(); !key.isEmpty(); key = readUtf())
        members.append({key, readAmf0()});
    if (Amf0Marker{readU8()} != Amf0Marker::ObjectEnd)
        throw AmfError("An object has no end");
    return recordOf(std::move(members));
}

// AMF 3. The lowest bit of a header tells a value that follows (1) from a reference (0).

quint32 AmfReader::readU29() {
    quint32 number = 0;
    for (int i = 0; i < 3; ++i) {
        const quint8 byte = readU8();
        number = number << 7 | (byte & 0x7F);
        if (!(byte & 0x80))
            return number;
    }
    // A fourth byte has no continuation bit and gives all eight bits, 3 * 7 + 8 = 29 in total. The
    // bytes 0x82 0x2C give 2 * 128 + 44 = 300.
    return number << 8 | readU8();
}

Value AmfReader::readAmf3() {
    using enum Amf3Marker;
    addWeight(VALUE_WEIGHT);
    switch (const Amf3Marker marker{readU8()}) {
    case Undefined:
    case Null:
        return {};
    case False:
        return false;
    case True:
        return true;
    case Integer: {
        const int number = static_cast<int>(readU29());
        // The upper half of the 29-bit range is negative: 536870911 - 536870912 = -1.
        return number < AMF3_INTEGER_LIMIT ? number : number - 2 * AMF3_INTEGER_LIMIT;
    }
    case Double:
        return readDouble();
    case String:
        return readAmf3String();
    case XmlDocument:
    case Date:
    case Array:
    case Object:
    case Xml: {
        const quint32 header = readU29();
        if (!(header & 1))
            return resolve(amf3Objects_, header >> 1);
        return define(amf3Objects_, [&] { return readAmf3Complex(marker, header >> 1); });
    }
    }
    throw AmfError("Unknown AMF 3 type");
}

QString AmfReader::readAmf3String() {
    const quint32 header = readU29();
    if (!(header & 1)) {
        const QString& text = entryAt(amf3Strings_, header >> 1);
        addWeight(textWeight(text.size()));
        return text;
    }
    const QString text = readText(header >> 1);
    // The empty text has no place in the table; storing it would shift the later indexes.
    if (!text.isEmpty())
        amf3Strings_.append(text);
    return text;
}

Value AmfReader::readAmf3Complex(Amf3Marker marker, quint32 header) {
    switch (marker) {
    case Amf3Marker::Array:
        return readAmf3Array(header);
    case Amf3Marker::Object:
        return readAmf3Object(header);
    case Amf3Marker::Date:
        return readDouble();
    default:
        return readText(header);
    }
}

void AmfReader::readAmf3NamedMembers(QList<Member>& members) {
    for (QString key = readAmf3String(); !key.isEmpty(); key = readAmf3String())
        members.append({key, readAmf3()});
}

Value AmfReader::readAmf3Array(quint32 count) {
    QList<Member> named;
    // Named members come before the items in the bytes, though the record lists them after.
    readAmf3NamedMembers(named);
    const ValueList items = readItems(count, &AmfReader::readAmf3);
    if (named.isEmpty())
        return items;

    // Pays for the members and generated keys that the items need in a record: three items add
    // 384.
    addWeight(items.size() * 2 * VALUE_WEIGHT);
    QList<Member> members;
    for (const Value& item : items)
        members.append({QString::number(members.size()), item});
    // A named member "0" replaces the value of item 0, because `recordOf` keeps the last value.
    return recordOf(std::move(members) + named);
}

AmfReader::Traits AmfReader::readAmf3Traits(quint32 header) {
    if (!(header & 1))
        return entryAt(amf3Traits_, header >> 1);
    if (header & 2)
        throw AmfError("An object has an encoding of its own");

    // With the object's own bit already removed, bit 0 announces new traits, bit 1 a custom
    // encoding, bit 2 dynamic members, and the rest counts the sealed keys. A header byte 0x0B
    // arrives here as 5: new, dynamic, no sealed key.
    Traits traits{.isDynamic = (header & 4) != 0};
    readAmf3String(); // The class name.
    for (quint32 count = header >> 3; count > 0; --count)
        traits.sealedKeys.append(readAmf3String());
    amf3Traits_.push_back(traits);
    return traits;
}

Record AmfReader::readAmf3Object(quint32 header) {
    // A copy, since objects nested in the members may add traits and move the table.
    const Traits traits = readAmf3Traits(header);
    QList<Member> members;
    for (const QString& key : traits.sealedKeys) {
        // Sealed keys are read once but appear in every object with these traits, so each object
        // pays for them.
        addWeight(textWeight(key.size()));
        members.append({key, readAmf3()});
    }
    if (traits.isDynamic)
        readAmf3NamedMembers(members);
    return recordOf(std::move(members));
}

} // namespace tessarune
