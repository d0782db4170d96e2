#pragma once

#include "platform/audio/MixFormat.h"

#include <algorithm>
#include <atomic>

namespace tessarune {

/// A factor on the samples that the main thread sets and the audio thread follows in a short glide, since a jump
/// would click.
class Level {
public:
    explicit Level(double level) : wanted_(sane(level)), value_(wanted_), target_(value_) {}

    /// Main thread.
    void set(double level) { wanted_ = sane(level); }

    /// Audio thread, before each block.
    void follow() {
        if (const float wanted = wanted_; wanted != target_) {
            target_ = wanted;
            stepsLeft_ = GLIDE;
        }
    }
    /// Audio thread, for each tick.
    float next() {
        if (stepsLeft_ > 0)
            value_ = --stepsLeft_ == 0 ? target_ : value_ + (target_ - value_) / static_cast<float>(stepsLeft_ + 1);
        return value_;
    }

private:
    static constexpr int GLIDE = ticksIn(std::chrono::milliseconds(20));
    static constexpr double LOUDEST = 100;

    /// Levels come from stored settings and remote commands; one that is not a number is silence.
    static float sane(double level) { return level > 0 ? static_cast<float>(std::min(level, LOUDEST)) : 0; }

    std::atomic<float> wanted_;
    float value_;
    float target_;
    int stepsLeft_ = 0;
};

} // namespace tessarune
