// Any bytes give the same packets whether they arrive at once or in pieces.

#include "platform/MqttPieces.h"

#include <cstdlib>

using namespace tessarune::test;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (packetsOf(input, input.size()) != packetsOf(input, 1 + input.size() % 13))
        std::abort();
    return 0;
}
