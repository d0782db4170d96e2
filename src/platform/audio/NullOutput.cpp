#include "platform/audio/NullOutput.h"

#include "platform/audio/Mixer.h"

namespace tessarune {

/// A whole number of ticks, so that no rounding adds up.
constexpr std::chrono::milliseconds BLOCK(10);
/// Time in which the whole process stood still is not made up beyond this.
constexpr std::chrono::milliseconds MAX_CATCH_UP(1000);

bool NullOutput::serve(Mixer& mixer) {
    const auto now = std::chrono::steady_clock::now();
    block_.resize(ticksIn(BLOCK) * MIX_CHANNELS);
    for (mixedUntil_ = std::max(mixedUntil_, now - MAX_CATCH_UP); mixedUntil_ < now; mixedUntil_ += BLOCK)
        mixer.mix(block_);
    return true;
}

} // namespace tessarune
