#pragma once

#include "platform/audio/SoundTags.h"

#include <QByteArray>

#include <chrono>
#include <functional>

namespace tessarune {

/// Cuts the bytes of an MP3 file, as they arrive, into frames of sound and tags, and drops the rest. It decodes
/// nothing, and holds no more than a tag and a few frames.
class Mp3Scanner {
public:
    using FrameHandler = std::function<void(QByteArrayView frame, std::chrono::nanoseconds duration)>;

    /// A file that has this many bytes of something else before its first frame is not MP3.
    static constexpr qint64 MAX_LEADING_JUNK = 256 << 10;
    /// What lies beyond this in a tag is not read.
    static constexpr qsizetype MAX_TAG_SIZE = 4 << 20;

    explicit Mp3Scanner(FrameHandler onFrame) : onFrame_(std::move(onFrame)) {}

    void feed(QByteArrayView bytes);
    /// Tells that the file is whole.
    void finish();

    bool hasFoundSound() const { return foundSound_; }
    bool hasGivenUp() const { return !foundSound_ && junk_ > MAX_LEADING_JUNK; }
    const SoundTags& tags() const { return tags_; }

private:
    /// Each deals with the start of `bytes` and gives the number of bytes it used; 0 when it needs more.
    qsizetype step(QByteArrayView bytes);
    qsizetype stepInTag(QByteArrayView bytes);
    qsizetype skipJunk();
    void completeTags(const SoundTags& more);

    FrameHandler onFrame_;
    QByteArray pending_;
    QByteArray tail_;
    QByteArray tag_;
    qsizetype tagLeft_ = 0;
    /// The sample rate of the frame just before; 0 when something else came last.
    int runRate_ = 0;
    qint64 junk_ = 0;
    bool foundSound_ = false;
    SoundTags tags_;
};

} // namespace tessarune
