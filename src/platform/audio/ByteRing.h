#pragma once

#include <algorithm>
#include <atomic>
#include <memory>
#include <span>

namespace tessarune {

/// Carries bytes from one writing thread to one reading thread; neither ever waits.
class ByteRing {
public:
    /// `capacity` is a power of two.
    explicit ByteRing(size_t capacity)
        : capacity_(capacity), bytes_(std::make_unique_for_overwrite<char[]>(capacity)) {}

    /// For the writer: the next stretch that may be filled, empty when the ring is full.
    std::span<char> room() { return stretch(written_, capacity_ - size()); }
    void commit(size_t count) { written_ += count; }

    /// For the reader: the next stretch that may be read, empty when the ring is.
    std::span<const char> front() const { return stretch(read_, size()); }
    void consume(size_t count) { read_ += count; }

    size_t size() const { return written_ - read_; }

private:
    std::span<char> stretch(size_t from, size_t count) const {
        const size_t at = from % capacity_;
        return {bytes_.get() + at, std::min(count, capacity_ - at)};
    }

    const size_t capacity_;
    const std::unique_ptr<char[]> bytes_;
    std::atomic<size_t> written_ = 0;
    std::atomic<size_t> read_ = 0;
};

} // namespace tessarune
