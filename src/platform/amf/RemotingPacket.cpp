#include "platform/amf/RemotingPacket.h"

#include "platform/amf/AmfReader.h"
#include "platform/amf/AmfWriter.h"

namespace tessarune {
namespace {

using enum RemotingAnswer::Outcome;

constexpr quint16 VERSION = 3;
/// Each call has a request to itself, so all can bear the same number.
const QString RESPONSE_URI = QStringLiteral("/1");

RemotingAnswer readPacket(AmfReader& reader) {
    // The version says nothing of the encoding: gateways write 0 in front of AMF 3.
    if (reader.readU16() > VERSION)
        throw AmfError("Not an AMF packet");
    for (int headers = reader.readU16(); headers > 0; --headers) {
        reader.readUtf(); // Name, "must understand" and length.
        reader.readU8();
        reader.readU32();
        reader.readValue();
    }
    for (int messages = reader.readU16(); messages > 0; --messages) {
        const QString target = reader.readUtf();
        reader.readUtf(); // Response URI, and a length that may be unknown.
        reader.readU32();
        const Value value = reader.readValue();
        if (target == RESPONSE_URI + "/onResult")
            return {Result, value};
        // A gateway that fails before it has read the request cannot name the call.
        if (target.endsWith("/onStatus"))
            return {Fault, value};
    }
    throw AmfError("The packet does not answer the call");
}

} // namespace

QByteArray writeRemotingRequest(const QString& method, const ValueList& arguments) {
    AmfWriter body;
    body.writeArguments(arguments);

    AmfWriter packet;
    packet.writeU16(VERSION);
    packet.writeU16(0); // Headers.
    packet.writeU16(1); // Messages.
    packet.writeUtf(method);
    packet.writeUtf(RESPONSE_URI);
    packet.writeBlock(body.bytes());
    return packet.bytes();
}

RemotingAnswer readRemotingAnswer(const QByteArray& body) {
    try {
        AmfReader reader(body);
        return readPacket(reader);
    } catch (const AmfError& error) {
        return {NotAmf, {}, error.what()};
    }
}

} // namespace tessarune
