#pragma once

#include "platform/Value.h"
#include "platform/amf/AmfFormat.h"

#include <QByteArray>
#include <QHash>

namespace tessarune {

/// Writes AMF 0 and AMF 3. Records travel as anonymous objects, their members in order; one with an empty key is left
/// out, for that key ends an object. References hold within one writer, so each message body takes a new one.
class AmfWriter {
public:
    void writeU8(quint8 number);
    void writeU16(quint16 number);
    void writeU32(quint32 number);
    /// A text after its 16-bit length; throws `AmfError` when it is too long for that.
    void writeUtf(const QString& text);
    /// Bytes after their 32-bit length, as a message holds its body.
    void writeBlock(const QByteArray& bytes);

    void writeAmf0(const Value& value);
    /// The AMF 0 marker that announces AMF 3, then the value in AMF 3.
    void writeAmf3(const Value& value);
    /// The body of a call: an AMF 0 array whose items are in AMF 3.
    void writeArguments(const ValueList& arguments);

    const QByteArray& bytes() const { return bytes_; }

private:
    void mark(Amf0Marker marker) { writeU8(static_cast<quint8>(marker)); }
    void mark(Amf3Marker marker) { writeU8(static_cast<quint8>(marker)); }
    void writeDouble(double number);
    void writeU29(quint32 number);
    void writeAmf3Value(const Value& value);
    void writeAmf3String(const QString& text);

    QByteArray bytes_;
    QHash<QString, quint32> amf3Strings_;
};

} // namespace tessarune
