/*
 * Decodes the frames of one channel and adds them to the mix, scaled by level, fade and a short
 * edge. The main thread leaves a stop, a fade or the end of input in atomics, and `addTo` reads
 * each once, so that a block is mixed under one set of orders. A voice that runs short waits for
 * `START_BYTES` or the end of its input before it goes on.
 */
#include "platform/audio/Voice.h"

namespace tessarune {

constexpr std::int64_t EDGE_TICKS = ticksIn(std::chrono::milliseconds(10));
constexpr float EDGE_STEP = 1.0f / EDGE_TICKS;

Voice::Voice(std::int64_t runUp, double level) : level_(level), runUp_(runUp) {
    // Erasing keeps the capacity, so mixing allocates here only if more than half a second is
    // decoded ahead.
    decoded_.reserve(MIX_RATE / 2 * MIX_CHANNELS);
}

void Voice::fadeOut(std::chrono::milliseconds delay, std::chrono::milliseconds duration) {
    // At least 1 tick, as 0 means no order: a fade of 0ms falls silent right after the delay.
    fade_ = {static_cast<std::int32_t>(ticksIn(delay)), std::max(static_cast<std::int32_t>(ticksIn(duration)), 1)};
}

bool Voice::addTo(std::span<float> mix) {
    const std::int64_t ticks = std::ssize(mix) / MIX_CHANNELS;
    const bool stopped = stopped_;
    // Read before the input itself: once this is set, everything is in there.
    const bool inputEnded = inputEnded_;
    const FadeOrder fade = fade_;
    // This count runs on while the voice waits. A delay of 1s and a duration of 2s make 132300
    // ticks: the gain is 1 up to tick 44100 and 0.5 at tick 88200.
    const std::int64_t untilSilence = fade.delay + fade.duration - sinceFadeOrder_;
    if (fade.duration > 0)
        sinceFadeOrder_ += ticks;

    if (stopped && edge_ == 0)
        return false;
    if (waiting_ && !inputEnded && input_.size() < START_BYTES)
        return true;

    // An edge more than is needed, so as to see the samples run out in time to go down softly.
    decodeAhead(ticks + EDGE_TICKS, inputEnded);
    const std::int64_t decoded = ticksDecoded();
    const std::int64_t count = std::min(ticks, decoded);
    waiting_ = count < ticks;

    level_.follow();
    const float* from = decoded_.data();
    float* to = mix.data();
    for (std::int64_t i = 0; i < count; ++i) {
        // No higher than the remaining ticks can bring down: with 1000 decoded, i = 779 leaves 220
        // and a ceiling near 0.5, and the last tick gets 0.
        const float ceiling = std::min(static_cast<float>(decoded - 1 - i) * EDGE_STEP, 1.0f);
        edge_ = std::clamp(stopped ? edge_ - EDGE_STEP : edge_ + EDGE_STEP, 0.0f, ceiling);
        float gain = edge_ * level_.next();
        if (fade.duration > 0)
            gain *= std::clamp(static_cast<float>(untilSilence - i) / static_cast<float>(fade.duration), 0.0f, 1.0f);
        for (int side = 0; side < MIX_CHANNELS; ++side)
            *to++ += *from++ * gain;
    }
    dropDecoded(count);
    played_ += count;
    return true;
}

void Voice::decodeAhead(std::int64_t ticks, bool inputEnded) {
    for (bool more = true; more && ticksDecoded() < ticks;) {
        more = decoder_.decode(input_, decoded_);
        if (!more && inputEnded)
            decoder_.drain(decoded_);
        // The run-up is dropped as it comes out and is not counted in `played_`.
        const std::int64_t skipped = std::min(runUp_, ticksDecoded());
        dropDecoded(skipped);
        runUp_ -= skipped;
    }
}

void Voice::dropDecoded(std::int64_t ticks) {
    decoded_.erase(decoded_.begin(), decoded_.begin() + ticks * MIX_CHANNELS);
}

} // namespace tessarune
