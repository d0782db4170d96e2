// Whatever arrives on the command topic, only the right key is obeyed, and the console never shows it.

#include "controllers/remote/IncomingMessage.h"

#include <cstdlib>

using namespace tessarune;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString key = "demo-key";
    const QByteArray payload(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const IncomingMessage message = IncomingMessage::read(payload, key);

    if (message.verdict == IncomingMessage::RightKey && message.command["k1"].toText() != key)
        std::abort();
    if (message.verdict == IncomingMessage::Unkeyed && message.command["cmd"] != Value("fullinfo"))
        std::abort();
    if (message.maskedText.contains(key) || message.maskedText.contains('\n'))
        std::abort();
    return 0;
}
