/*
 * Keeps encoded frames as one run of bytes, first in memory blocks and then in a temporary file,
 * with a sparse index from time to frame start. The end moves only once a whole frame is stored,
 * so a frame that failed halfway is never read.
 */
#include "platform/audio/FrameStore.h"

#include "platform/FreeSpace.h"

#include <QFileInfo>

#include <algorithm>

namespace tessarune {

constexpr qsizetype BLOCK_SIZE = 64 << 10;
constexpr Milliseconds INDEX_STEP = 1s;
constexpr Milliseconds RUN_UP = 500ms;

void FrameStore::append(QByteArrayView frame, std::chrono::nanoseconds duration) {
    QByteArrayView rest = frame;
    while (!rest.isEmpty() && inMemory_ < MEMORY_LIMIT) {
        if (inMemory_ % BLOCK_SIZE == 0)
            blocks_.emplace_back().reserve(BLOCK_SIZE);
        const qsizetype count = std::min(rest.size(), BLOCK_SIZE - blocks_.back().size());
        blocks_.back().append(rest.first(count));
        inMemory_ += count;
        rest = rest.sliced(count);
    }
    // The flag is tested first, so after one failure the file is not written again.
    failed_ = failed_ || (!rest.isEmpty() && !spill(rest));
    if (failed_)
        return;

    // The old end is where this frame begins. With frames of 26 ms, the first entry after 0 is at
    // 1014 ms.
    if (end_.time - index_.back().time >= INDEX_STEP)
        index_.push_back(end_);
    end_ = {end_.offset + frame.size(), end_.time + duration};
}

bool FrameStore::spill(QByteArrayView bytes) {
    // A frame that leaves 300 bytes over at the memory limit starts the file at 0; the next one
    // finds the end at 300.
    const qint64 end = std::max<qint64>(size() - MEMORY_LIMIT, 0);
    if (end + bytes.size() > roomCheckedUpTo_) {
        const qint64 coming = bytes.size() + ROOM_CHECK_STEP;
        if (!hasRoomFor(coming))
            return false;
        roomCheckedUpTo_ = end + coming;
    }
    if (!overflow_.isOpen() && !overflow_.open())
        return false;
    // Reading moves the same file position, so it may have to be put back to the end.
    return (overflow_.pos() == end || overflow_.seek(end)) &&
           overflow_.write(bytes.data(), bytes.size()) == bytes.size();
}

bool FrameStore::hasRoomFor(qint64 coming) const {
    // An endless stream would otherwise fill the disk, or the memory where the temporary folder is a tmpfs, up to the
    // largest sound.
    const qint64 free = freeSpaceOf(QFileInfo(overflow_.fileTemplate()).absolutePath());
    return free < 0 || free - coming >= FREE_SPACE_MARGIN;
}

FrameStore::Place FrameStore::entryFor(Milliseconds time) const {
    // For 2300 ms this finds the last entry at or before 1800 ms. Stopping at 0 means the first
    // entry always qualifies, so there is one to step back to.
    const std::chrono::nanoseconds latest = std::max(time - RUN_UP, 0ms);
    return *std::prev(std::ranges::upper_bound(index_, latest, {}, &Place::time));
}

qsizetype FrameStore::read(qint64 offset, std::span<char> into) const {
    const qint64 wanted = std::min<qint64>(std::ssize(into), size() - offset);
    if (wanted <= 0)
        return 0;
    if (offset >= inMemory_)
        return overflow_.seek(offset - inMemory_) ? std::max<qint64>(overflow_.read(into.data(), wanted), 0) : 0;

    // A read stops at its block's edge: 100 bytes wanted at offset 65530 give 6, and the caller
    // asks again.
    const QByteArrayView block = QByteArrayView(blocks_[offset / BLOCK_SIZE]).sliced(offset % BLOCK_SIZE);
    const qsizetype count = std::min<qint64>(wanted, block.size());
    std::copy_n(block.data(), count, into.data());
    return count;
}

} // namespace tessarune
