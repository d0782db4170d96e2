#pragma once

#include <vector>

namespace tessarune::demo {

inline constexpr int MUSIC_RATE = 44100;

/// One channel, full scale at 1.
using Samples = std::vector<float>;

struct Sound {
    int rate = MUSIC_RATE;
    Samples left;
    Samples right; ///< Empty in a mono sound.

    double seconds() const { return double(left.size()) / rate; }
    /// Mixes `samples` in from second `start`, as far as the sound goes. `pan` runs from -1 (left) to 1 (right).
    void add(const Samples& samples, double start, float level, float pan = 0);
    /// Puts the sound in a room.
    void reverberate(float amount);
    /// Brings every sound to the same loudness, rounds off the peaks below full scale and fades the last instants.
    void master();
};

} // namespace tessarune::demo
