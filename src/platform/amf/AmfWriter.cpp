/*
 * Encodes `Value` trees as AMF 0 or AMF 3 into `bytes_`, with numbers in big-endian order.
 * `writeAmf0` stays in AMF 0 throughout, while `writeAmf3` writes the marker that switches over
 * and leaves the rest to `writeAmf3Value`. Both recurse through lists and records. In AMF 3,
 * repeated texts become references into `amf3Strings_`, whose numbering must agree with the
 * reader's; lists and records are written out in full each time.
 */
#include "platform/amf/AmfWriter.h"

#include <bit>

namespace tessarune {
namespace {

// The largest length that a 16-bit prefix can hold, in UTF-8 bytes rather than characters.
constexpr qsizetype MAX_SHORT_TEXT = 0xFFFF;
/// The object follows, and so do its traits: dynamic, with no sealed member.
constexpr quint8 ANONYMOUS_OBJECT = 0x0B;

} // namespace

void AmfWriter::writeU8(quint8 number) {
    bytes_.append(static_cast<char>(number));
}

void AmfWriter::writeU16(quint16 number) {
    // Narrowing to a byte keeps the low eight bits: 0x1234 is written as 0x12, then 0x34.
    writeU8(number >> 8);
    writeU8(number);
}

void AmfWriter::writeU32(quint32 number) {
    writeU16(number >> 16);
    writeU16(number);
}

void AmfWriter::writeDouble(double number) {
    const auto bits = std::bit_cast<quint64>(number);
    writeU32(bits >> 32);
    writeU32(bits);
}

void AmfWriter::writeUtf(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() > MAX_SHORT_TEXT)
        throw AmfError("A name is too long");
    writeU16(utf8.size());
    bytes_ += utf8;
}

void AmfWriter::writeBlock(const QByteArray& bytes) {
    writeU32(bytes.size());
    bytes_ += bytes;
}

void AmfWriter::writeAmf0(const Value& value) {
    switch (value.type()) {
    case Value::Type::None:
        mark(Amf0Marker::Null);
        break;
    case Value::Type::Bool:
        mark(Amf0Marker::Boolean);
        writeU8(value.isTruthy());
        break;
    case Value::Type::Int:
    case Value::Type::Real:
        mark(Amf0Marker::Number);
        writeDouble(value.toReal());
        break;
    case Value::Type::Text:
        // The encoded size decides: 40000 characters of two bytes each need the long form, as
        // `writeUtf` would throw.
        if (const QByteArray utf8 = value.toText().toUtf8(); utf8.size() > MAX_SHORT_TEXT) {
            mark(Amf0Marker::LongString);
            writeBlock(utf8);
        } else {
            mark(Amf0Marker::String);
            writeUtf(value.toText());
        }
        break;
    case Value::Type::List: {
        const ValueList items = value.toList();
        mark(Amf0Marker::StrictArray);
        writeU32(items.size());
        for (const Value& item : items)
            writeAmf0(item);
        break;
    }
    case Value::Type::Record: {
        const Record record = value.toRecord();
        mark(Amf0Marker::Object);
        for (const Member& member : record.members()) {
            // An empty name marks the end of an object, so such a member would cut off those after
            // it.
            if (member.key.isEmpty())
                continue;
            writeUtf(member.key);
            writeAmf0(member.value);
        }
        writeUtf({});
        mark(Amf0Marker::ObjectEnd);
        break;
    }
    }
}

void AmfWriter::writeAmf3(const Value& value) {
    mark(Amf0Marker::Amf3);
    writeAmf3Value(value);
}

void AmfWriter::writeArguments(const ValueList& arguments) {
    mark(Amf0Marker::StrictArray);
    writeU32(arguments.size());
    // The string table is not reset between arguments, so a later one may refer to a text in an
    // earlier one. `AmfReader::readValue` likewise keeps its table for the whole array.
    for (const Value& argument : arguments)
        writeAmf3(argument);
}

void AmfWriter::writeU29(quint32 number) {
    // Seven bits a byte, the top bit announcing another; a fourth byte carries eight.
    const bool takesFour = number >= 1 << 21;
    // 300 skips shift 14, writes 0x80 | 2 at shift 7 and ends with 44. With four bytes the shifts
    // are 22, 15 and 8, and leading zero groups are written too, since the reader takes eight bits
    // only from a fourth byte. The number must be below 2^29.
    for (int shift = takesFour ? 22 : 14; shift >= 7; shift -= 7) {
        if (number >> shift || takesFour)
            writeU8(0x80 | number >> shift);
    }
    writeU8(takesFour ? number : number & 0x7F);
}

void AmfWriter::writeAmf3String(const QString& text) {
    // An even header is a reference: the text at index 3 is written as 6.
    if (const auto known = amf3Strings_.constFind(text); known != amf3Strings_.cend())
        return writeU29(*known << 1);
    const QByteArray utf8 = text.toUtf8();
    // The length shares its 29 bits with the flag in the lowest bit, which leaves 28.
    if (utf8.size() >= AMF3_INTEGER_LIMIT)
        throw AmfError("A text is too long");
    // The size before insertion is the new index. The empty text is left out, as in
    // `AmfReader::readAmf3String`, or later references would be off by one.
    if (!utf8.isEmpty())
        amf3Strings_.insert(text, amf3Strings_.size());
    writeU29(utf8.size() << 1 | 1);
    bytes_ += utf8;
}

void AmfWriter::writeAmf3Value(const Value& value) {
    switch (value.type()) {
    case Value::Type::None:
        mark(Amf3Marker::Null);
        break;
    case Value::Type::Bool:
        mark(value.isTruthy() ? Amf3Marker::True : Amf3Marker::False);
        break;
    case Value::Type::Int:
        // AMF 3 integers are narrower than int: 268435456 no longer fits and goes out as a double,
        // which holds it exactly.
        if (const int number = value.toInt(); number >= -AMF3_INTEGER_LIMIT && number < AMF3_INTEGER_LIMIT) {
            mark(Amf3Marker::Integer);
            // Keeps the low 29 bits of a negative number: -1 becomes 536870911, which the reader
            // turns back.
            writeU29(number & (2 * AMF3_INTEGER_LIMIT - 1));
            break;
        }
        [[fallthrough]];
    case Value::Type::Real:
        mark(Amf3Marker::Double);
        writeDouble(value.toReal());
        break;
    case Value::Type::Text:
        mark(Amf3Marker::String);
        writeAmf3String(value.toText());
        break;
    case Value::Type::List: {
        const ValueList items = value.toList();
        mark(Amf3Marker::Array);
        // The lowest bit says that the list follows: three items give 7.
        writeU29(items.size() << 1 | 1);
        writeAmf3String({}); // No named members.
        for (const Value& item : items)
            writeAmf3Value(item);
        break;
    }
    case Value::Type::Record: {
        const Record record = value.toRecord();
        mark(Amf3Marker::Object);
        writeU8(ANONYMOUS_OBJECT);
        writeAmf3String({}); // No class name.
        for (const Member& member : record.members()) {
            // Here too an empty name would end the members early.
            if (member.key.isEmpty())
                continue;
            writeAmf3String(member.key);
            writeAmf3Value(member.value);
        }
        writeAmf3String({});
        break;
    }
    }
}

} // namespace tessarune
