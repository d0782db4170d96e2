#pragma once

#include "platform/amf/AmfWriter.h"

namespace tessarune::test {

/// A value as one AMF 3 message body writes it; two values of equal bytes are equal, not-a-number included.
inline QByteArray amf3Bytes(const Value& value) {
    AmfWriter writer;
    writer.writeAmf3(value);
    return writer.bytes();
}

} // namespace tessarune::test
