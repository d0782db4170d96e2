#pragma once

#include "platform/audio/ByteRing.h"
#include "platform/audio/Decoder.h"
#include "platform/audio/Level.h"

namespace tessarune {

/// What the two threads share of one channel: encoded frames and orders go in, the position comes out. The first
/// group of members is all that both touch.
class Voice {
public:
    /// How much must wait in `input` before the voice starts, or starts again after running dry.
    static constexpr qint64 START_BYTES = 16 << 10;
    /// Thirteen seconds at the highest bit rate: for so long the main thread may stall unheard.
    static constexpr size_t INPUT_CAPACITY = 512 << 10;

    /// The first `runUp` ticks that come out of the input are not played.
    Voice(std::int64_t runUp, double level);

    // Main thread.
    ByteRing& input() { return input_; }
    void endInput() { inputEnded_ = true; }
    void setLevel(double level) { level_.set(level); }
    void fadeOut(std::chrono::milliseconds delay, std::chrono::milliseconds duration);
    void stop() { stopped_ = true; }
    MixTicks played() const { return MixTicks(played_); }

    // Audio thread.
    /// Adds the voice to `mix`; false once it has been stopped and has fallen silent.
    bool addTo(std::span<float> mix);
    bool isStopped() const { return stopped_; }

private:
    /// In ticks; a duration of 0 means that no fade was ordered.
    struct alignas(8) FadeOrder {
        std::int32_t delay;
        std::int32_t duration;
    };
    static_assert(std::atomic<FadeOrder>::is_always_lock_free);

    void decodeAhead(std::int64_t ticks, bool inputEnded);
    std::int64_t ticksDecoded() const { return std::ssize(decoded_) / MIX_CHANNELS; }
    void dropDecoded(std::int64_t ticks);

    ByteRing input_{INPUT_CAPACITY};
    std::atomic<bool> inputEnded_ = false;
    std::atomic<bool> stopped_ = false;
    std::atomic<FadeOrder> fade_ = FadeOrder{};
    std::atomic<std::int64_t> played_ = 0;
    Level level_;

    Decoder decoder_;
    std::vector<float> decoded_;
    std::int64_t runUp_;
    std::int64_t sinceFadeOrder_ = 0;
    bool waiting_ = true;
    /// Rises from 0 at a start; falls to 0 at a stop and before the samples run out.
    float edge_ = 0;
};

} // namespace tessarune
