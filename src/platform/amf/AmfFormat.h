#pragma once

#include <QtGlobal>

#include <stdexcept>

namespace tessarune {

/// Bytes that are not AMF, or a value that AMF cannot carry.
class AmfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Amf0Marker : quint8 {
    Number = 0x00,
    Boolean = 0x01,
    String = 0x02,
    Object = 0x03,
    Null = 0x05,
    Undefined = 0x06,
    Reference = 0x07,
    EcmaArray = 0x08,
    ObjectEnd = 0x09,
    StrictArray = 0x0A,
    Date = 0x0B,
    LongString = 0x0C,
    Unsupported = 0x0D,
    XmlDocument = 0x0F,
    TypedObject = 0x10,
    /// One AMF 3 value follows.
    Amf3 = 0x11
};

enum class Amf3Marker : quint8 {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    XmlDocument = 0x07,
    Date = 0x08,
    Array = 0x09,
    Object = 0x0A,
    Xml = 0x0B
};

/// An AMF 3 integer has 29 bits: it lies from minus this up to just below this.
inline constexpr int AMF3_INTEGER_LIMIT = 1 << 28;

} // namespace tessarune
