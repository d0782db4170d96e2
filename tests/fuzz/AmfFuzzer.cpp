// Any bytes are an answer or an error; and whatever was decoded can be written and read back unchanged.

#include "platform/amf/AmfReader.h"
#include "platform/amf/AmfWriter.h"
#include "platform/amf/RemotingPacket.h"

#include <cstdlib>

using namespace tessarune;

namespace {

QByteArray written(const Value& value) {
    AmfWriter writer;
    writer.writeAmf3(value);
    return writer.bytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Compared as bytes, for not-a-number differs from itself.
    const QByteArray bytes = written(readRemotingAnswer(input).value);
    // A value that references blew up to the reader's limit may weigh a little more once written out.
    if (bytes.size() < 4096 && written(AmfReader(bytes).readValue()) != bytes)
        std::abort();
    return 0;
}
