#pragma once

#include <cstdint>
#include <iterator>

namespace tessarune::demo {

/// Random draws that are the same for a given seed with every compiler and library (SplitMix64).
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    /// From `low` up to, but without, `high`.
    double between(double low, double high) { return low + (high - low) * double(next() >> 11) * 0x1p-53; }
    int below(std::int64_t count) { return int(next() % std::uint64_t(count)); }
    bool chance(double probability) { return between(0, 1) < probability; }
    auto pick(const auto& choices) { return choices[below(std::ssize(choices))]; }

private:
    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state_;
};

} // namespace tessarune::demo
