#include "demo/Gateway.h"

#include "platform/amf/AmfReader.h"
#include "platform/amf/AmfWriter.h"

namespace tessarune::demo {
namespace {

constexpr char AMF_TYPE[] = "application/x-amf";

HttpResponse packet(const QString& target, const AmfWriter& body) {
    AmfWriter packet;
    packet.writeU16(0); // the version, which a PHP gateway leaves at 0 even for AMF 3
    packet.writeU16(0); // headers
    packet.writeU16(1); // messages
    packet.writeUtf(target);
    packet.writeUtf("null");
    packet.writeBlock(body.bytes());
    return HttpResponse::bytes(packet.bytes(), AMF_TYPE);
}

} // namespace

std::optional<RemoteCall> RemoteCall::read(const HttpRequest& request) try {
    AmfReader reader(request.body);
    reader.readU16(); // the version
    if (request.contentType != AMF_TYPE || reader.readU16() != 0 || reader.readU16() != 1)
        return {};
    const QString target = reader.readUtf();
    const QString responseUri = reader.readUtf();
    reader.readU32(); // the length, which gateways do not check
    const Value arguments = reader.readValue();
    if (!arguments.isList())
        return {};
    return RemoteCall{target.section('.', 0, -2), target.section('.', -1), arguments.toList(), responseUri};
} catch (const AmfError&) {
    return {};
}

HttpResponse RemoteCall::result(const Value& value) const {
    // Like the older gateways, it speaks AMF 3 only when an argument did.
    AmfWriter body;
    if (arguments.isEmpty())
        body.writeAmf0(value);
    else
        body.writeAmf3(value);
    return packet(responseUri + "/onResult", body);
}

HttpResponse RemoteCall::fault(const QString& reason) const {
    AmfWriter body;
    body.writeAmf0(Record{{"faultCode", 0}, {"faultDetail", reason}, {"faultString", reason}});
    return packet(responseUri + "/onStatus", body);
}

Record refusal(const RemoteCall& call, const QString& description) {
    return {{"code", "ERR"}, {"description", description}, {"query", call.method}, {"error", "refused"}};
}

} // namespace tessarune::demo
