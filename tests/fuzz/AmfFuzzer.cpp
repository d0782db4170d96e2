// Any bytes are an answer or an error; and whatever was decoded can be written and read back unchanged.

#include "fuzz/Amf3Bytes.h"
#include "platform/amf/AmfReader.h"
#include "platform/amf/RemotingPacket.h"

#include <cstdlib>

using namespace tessarune;
using tessarune::test::amf3Bytes;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Compared as bytes, for not-a-number differs from itself.
    const QByteArray bytes = amf3Bytes(readRemotingAnswer(input).value);
    // A value that references blew up to the reader's limit may weigh a little more once written out.
    if (bytes.size() < 4096 && amf3Bytes(AmfReader(bytes).readValue()) != bytes)
        std::abort();
    return 0;
}
