#pragma once

#include "platform/audio/Level.h"

#include <array>
#include <memory>
#include <span>

namespace tessarune {

class Voice;

/// Sums the voices under the global level. Neither thread ever waits for the other: the main thread lends a voice by
/// filling an empty slot, the audio thread gives it back by emptying the slot, and only the main thread frees it.
class Mixer {
public:
    // Main thread.
    /// False when every slot is taken.
    bool add(std::shared_ptr<Voice> voice);
    void setGlobalLevel(double level) { globalLevel_.set(level); }

    // Audio thread.
    /// Fills `samples` with what plays next.
    void mix(std::span<float> samples);
    /// In place of `mix` while there is nowhere to play: gives back the stopped voices and moves none.
    void idle();

private:
    /// Two voices play at most, but every step of a dragged position bar leaves one that is still dying away.
    static constexpr size_t SLOTS = 32;

    std::array<std::atomic<Voice*>, SLOTS> lent_{};
    std::array<std::shared_ptr<Voice>, SLOTS> owned_;
    Level globalLevel_{1};
};

} // namespace tessarune
