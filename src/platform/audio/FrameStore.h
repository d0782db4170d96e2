#pragma once

#include "platform/clock/Clock.h"

#include <QTemporaryFile>

#include <span>
#include <vector>

namespace tessarune {

/// The frames of one sound, end to end and still encoded. A track of usual length stays in memory, so that it needs
/// no disk; the rest of a longer one goes to a nameless file in the system's temporary folder, which grows only while
/// it leaves `FREE_SPACE_MARGIN` free there.
class FrameStore {
public:
    static constexpr qint64 MEMORY_LIMIT = 12 << 20;
    /// The disk is asked for room before each of these of the temporary file.
    static constexpr qint64 ROOM_CHECK_STEP = 1 << 20;

    /// Where a frame begins.
    struct Place {
        qint64 offset = 0;
        std::chrono::nanoseconds time{};
    };

    void append(QByteArrayView frame, std::chrono::nanoseconds duration);
    /// The temporary file could not be written, or would have eaten into the margin; the store has stopped growing.
    bool hasFailed() const { return failed_; }

    qint64 size() const { return end_.offset; }
    Milliseconds length() const { return std::chrono::floor<Milliseconds>(end_.time); }
    /// Where to start decoding for the sound to be right from `time` on: a frame leans on the frames before it.
    Place entryFor(Milliseconds time) const;
    /// Copies bytes from `offset` on, and gives their number. That may be fewer than there are, but is 0 only at the
    /// end or when the disk fails.
    qsizetype read(qint64 offset, std::span<char> into) const;

private:
    bool spill(QByteArrayView bytes);
    /// Whether `coming` more bytes in the temporary file leave the margin free.
    bool hasRoomFor(qint64 coming) const;

    std::vector<QByteArray> blocks_;
    qint64 inMemory_ = 0;
    mutable QTemporaryFile overflow_;
    /// How far the temporary file may grow before the disk is asked again.
    qint64 roomCheckedUpTo_ = 0;
    bool failed_ = false;
    std::vector<Place> index_{Place{}};
    Place end_;
};

} // namespace tessarune
