#pragma once

#include <chrono>
#include <cstdint>

namespace tessarune {

/// Everything is mixed as floats at this rate, left and right in turn. Most music has this rate already.
inline constexpr int MIX_RATE = 44100;
inline constexpr int MIX_CHANNELS = 2;

/// A duration counted in pairs of a left and a right sample.
using MixTicks = std::chrono::duration<std::int64_t, std::ratio<1, MIX_RATE>>;

constexpr std::int64_t ticksIn(std::chrono::nanoseconds duration) {
    return std::chrono::round<MixTicks>(duration).count();
}

} // namespace tessarune
