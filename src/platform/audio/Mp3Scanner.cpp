/*
 * Walks through the arriving bytes with `step`, which at each position takes part of a tag, a
 * frame or one byte of junk, or waits for more. What is left unused stays in `pending_` for the
 * next `feed`. A run must open with three headers of one rate; after that a single header is
 * enough, until junk, a tag or another rate breaks the run. `finish`, called after the last
 * `feed`, lets the closing tag fill the fields that are still empty.
 */
#include "platform/audio/Mp3Scanner.h"

#include "platform/audio/Id3.h"

#include <QtEndian>

#include <optional>
#include <utility>

namespace tessarune {
namespace {

constexpr qsizetype HEADER_SIZE = 4;
/// Noise looks like a frame header every few kilobytes, but never like this many in a row.
constexpr int FRAMES_TO_TRUST = 3;

/// The header of an MPEG 1, 2 or 2.5 layer III frame.
struct FrameHeader {
    qsizetype size;
    int rate;
    int samples;
    int sideInfoSize;

    // Multiplied before dividing, to keep the fraction of a second: 1152 samples at 44100 give
    // 26122448ns.
    std::chrono::nanoseconds duration() const { return std::chrono::nanoseconds(std::chrono::seconds(samples)) / rate; }
};

std::optional<FrameHeader> readHeader(const char* bytes) {
    static constexpr int RATES[] = {44100, 48000, 32000};
    static constexpr int MPEG1_KBPS[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static constexpr int MPEG2_KBPS[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    enum Version { Mpeg25, Reserved, Mpeg2, Mpeg1 };
    constexpr int SYNC = 0x7FF, LAYER_3 = 1, MONO = 3;

    const quint32 header = qFromBigEndian<quint32>(bytes);
    const auto bits = [header](int lowest, int count) {
        return static_cast<int>(header >> lowest & ((1 << count) - 1));
    };
    if (bits(21, 11) != SYNC)
        return std::nullopt;
    const int version = bits(19, 2), rateIndex = bits(10, 2);
    const int kbps = (version == Mpeg1 ? MPEG1_KBPS : MPEG2_KBPS)[bits(12, 4)];
    // A bit rate of 0 stands at both ends of the tables; no frame size follows from it.
    if (version == Reserved || bits(17, 2) != LAYER_3 || rateIndex == 3 || kbps == 0)
        return std::nullopt;

    const int rate = RATES[rateIndex] / (version == Mpeg1 ? 1 : version == Mpeg2 ? 2 : 4);
    const int samples = version == Mpeg1 ? 1152 : 576;
    const bool mono = bits(6, 2) == MONO;
    const int sideInfoSize = version == Mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    // MPEG 1 at 128 kbps and 44100: 1152 / 8 * 128 * 1000 / 44100 gives 417 bytes, or 418 with the
    // padding bit.
    return FrameHeader{samples / 8 * kbps * 1000 / rate + bits(9, 1), rate, samples, sideInfoSize};
}

/// Whether `bytes` begin with a run of frames at that rate; nothing when more must arrive to tell.
std::optional<bool> beginsRun(QByteArrayView bytes, int rate) {
    qsizetype at = 0;
    for (int i = 0; i < FRAMES_TO_TRUST; ++i) {
        // The last frame needs only its header here: for frames of 417 bytes, 838 bytes settle it.
        if (at + HEADER_SIZE > bytes.size())
            return std::nullopt;
        const auto header = readHeader(bytes.data() + at);
        if (!header || header->rate != rate)
            return false;
        at += header->size;
    }
    return true;
}

/// Encoders open a file with a frame that describes it and holds no sound.
bool isDescription(QByteArrayView frame, const FrameHeader& header) {
    const auto hasMark = [frame](qsizetype at, QByteArrayView mark) {
        // A frame can end before the mark: MPEG 2 at 8 kbps and 24000 gives 24 bytes, and `sliced`
        // must not start past the end.
        return at < frame.size() && frame.sliced(at).startsWith(mark);
    };
    const qsizetype content = HEADER_SIZE + header.sideInfoSize;
    return hasMark(content, "Xing") || hasMark(content, "Info") || hasMark(HEADER_SIZE + 32, "VBRI");
}

} // namespace

void Mp3Scanner::feed(QByteArrayView bytes) {
    // Kept whatever the scan makes of the bytes, since each block may turn out to be the last.
    tail_ = tail_.append(bytes.last(std::min(bytes.size(), Id3::V1_SIZE))).right(Id3::V1_SIZE);
    pending_.append(bytes);
    QByteArrayView rest = pending_;
    while (!rest.isEmpty() && !hasGivenUp()) {
        const qsizetype used = step(rest);
        if (used == 0)
            break;
        rest = rest.sliced(used);
    }
    // `rest` looks into `pending_`, so the remainder is copied out before `pending_` is replaced.
    pending_ = hasGivenUp() ? QByteArray() : rest.toByteArray();
}

void Mp3Scanner::finish() {
    completeTags(Id3::readV1(tail_));
}

qsizetype Mp3Scanner::step(QByteArrayView bytes) {
    if (tagLeft_ > 0)
        return stepInTag(bytes);
    if (bytes.size() < Id3::V2_HEADER_SIZE)
        return 0;

    const auto header = readHeader(bytes.data());
    if (!header) {
        // In the middle of junk, the mark of a tag is a coincidence.
        if (runRate_ != 0 || junk_ == 0)
            tagLeft_ = Id3::v2Size(bytes);
        return tagLeft_ > 0 ? stepInTag(bytes) : skipJunk();
    }

    const bool opensRun = header->rate != runRate_;
    if (opensRun) {
        const auto trusted = beginsRun(bytes, header->rate);
        if (!trusted)
            return 0;
        if (!*trusted)
            return skipJunk();
    }
    if (bytes.size() < header->size)
        return 0;
    runRate_ = header->rate;
    const QByteArrayView frame = bytes.first(header->size);
    // Only the frame that opens a run is tested for a description. Such a frame sets the rate but
    // does not count as found sound.
    if (!opensRun || !isDescription(frame, *header)) {
        foundSound_ = true;
        onFrame_(frame, header->duration());
    }
    return frame.size();
}

qsizetype Mp3Scanner::stepInTag(QByteArrayView bytes) {
    const qsizetype used = std::min(bytes.size(), tagLeft_);
    // The excess of a large tag is counted off but not kept: of 5 MiB, the last 1 MiB is dropped.
    tag_.append(bytes.first(std::min(used, MAX_TAG_SIZE - tag_.size())));
    tagLeft_ -= used;
    runRate_ = 0;
    if (tagLeft_ == 0)
        completeTags(Id3::readV2(std::exchange(tag_, {})));
    return used;
}

qsizetype Mp3Scanner::skipJunk() {
    runRate_ = 0;
    ++junk_;
    return 1;
}

// The first tag to give a field wins; later ones only fill the gaps.
void Mp3Scanner::completeTags(const SoundTags& more) {
    for (const auto member : {&SoundTags::songName, &SoundTags::artist, &SoundTags::album, &SoundTags::genre}) {
        if ((tags_.*member).isEmpty())
            tags_.*member = more.*member;
    }
}

} // namespace tessarune
