// Whatever bytes a track or a stream holds, the scanner gives the same frames and tags whether they arrive at once or
// in pieces of any size, each frame lies within what arrived and lasts some time, and nothing it reads breaks it.

#include "platform/audio/Mp3Scanner.h"

#include <QByteArrayList>

#include <cstdlib>

using namespace tessarune;

namespace {

struct Scan {
    QByteArrayList frames;
    std::chrono::nanoseconds length{};
    SoundTags tags;
    bool foundSound = false;
    bool gaveUp = false;

    bool operator==(const Scan&) const = default;
};

/// `pieceSize` gives the size of each piece from its number.
Scan scan(QByteArrayView bytes, auto pieceSize) {
    Scan result;
    Mp3Scanner scanner([&](QByteArrayView frame, std::chrono::nanoseconds duration) {
        if (frame.size() < 4 || duration <= std::chrono::nanoseconds::zero())
            std::abort();
        result.frames << frame.toByteArray();
        result.length += duration;
    });
    for (qsizetype at = 0, piece = 0; at < bytes.size(); ++piece) {
        const qsizetype size = std::min(pieceSize(piece), bytes.size() - at);
        scanner.feed(bytes.sliced(at, size));
        at += size;
    }
    scanner.finish();
    result.tags = scanner.tags();
    result.foundSound = scanner.hasFoundSound();
    result.gaveUp = scanner.hasGivenUp();
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView input(data, static_cast<qsizetype>(size));
    const Scan whole = scan(input, [&](qsizetype) { return input.size(); });

    qsizetype framed = 0;
    for (const QByteArray& frame : whole.frames)
        framed += frame.size();
    if (framed > input.size() || whole.foundSound != !whole.frames.isEmpty())
        std::abort();

    // Network reads end anywhere: a byte, a few, or a packet's worth.
    const qsizetype step = 1 + static_cast<qsizetype>(size % 13);
    if (scan(input, [&](qsizetype piece) { return 1 + (piece * step) % 1500; }) != whole)
        std::abort();
    return 0;
}
