/*
 * Mixes samples into a sound, adds echo and evens out the level. The channels must have their full
 * length before anything is added, since mixing never extends them. Mastering belongs last,
 * because it takes its gain from what is already mixed and fades the end. In a mono sound the
 * right channel is empty, so the same loops simply do nothing there.
 */
#include "sound/Sound.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tessarune::demo {
namespace {

void mixInto(Samples& channel, const Samples& samples, std::size_t first, float level) {
    for (std::size_t i = first; i < std::min(channel.size(), first + samples.size()); ++i)
        channel[i] += samples[i - first] * level;
}

/// Schroeder's reverberator: damped echoes side by side, then all-pass filters that blur them.
Samples roomEcho(const Samples& dry, std::size_t spread) {
    Samples wet(dry.size());
    for (std::size_t delay : {1687, 1931, 2251, 2593}) {
        Samples line(delay + spread);
        float damped = 0;
        for (std::size_t i = 0, at = 0; i < dry.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            wet[i] += line[at];
            damped = 0.6f * line[at] + 0.4f * damped;
            // The slot has just been read, so what is stored now returns after line.size()
            // samples. The factor 0.8 makes each pass weaker, so the echo dies away.
            line[at] = dry[i] + 0.8f * damped;
        }
    }
    for (std::size_t delay : {557, 341, 113}) {
        Samples line(delay + spread);
        for (std::size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            const float delayed = line[at];
            line[at] = wet[i] + 0.5f * delayed;
            wet[i] = delayed - 0.5f * line[at];
        }
    }
    return wet;
}

} // namespace

void Sound::add(const Samples& samples, double start, float level, float pan) {
    const auto first = std::size_t(start * rate);
    // The square roots keep the total power equal across the pan: 0 gives both sides the full
    // level, 1 gives none left and 1.41 times the level right.
    mixInto(left, samples, first, level * std::sqrt(1 - pan));
    mixInto(right, samples, first, level * std::sqrt(1 + pan));
}

void Sound::reverberate(float amount) {
    mixInto(left, roomEcho(left, 0), 0, amount / 4);
    // Delays 37 samples longer make the right echo differ from the left.
    mixInto(right, roomEcho(right, 37), 0, amount / 4);
}

void Sound::master() {
    constexpr float LOUDNESS = 0.15f;
    constexpr float KNEE = 0.55f;
    constexpr float HEADROOM = 0.25f;
    // Measured on the left channel alone; both channels get the same gain, which keeps their
    // balance.
    const double power = std::inner_product(left.begin(), left.end(), left.begin(), 0.0) / double(left.size());
    const float gain = LOUDNESS / float(std::sqrt(power));
    const float fadeLength = 0.4f * float(rate);
    for (Samples* channel : {&left, &right}) {
        std::size_t remaining = channel->size();
        for (float& sample : *channel) {
            // The count reaches 0 on the last sample, so the sound ends in silence. At 44100 Hz
            // the fade covers 17640 samples.
            sample *= gain * std::min(1.0f, float(--remaining) / fadeLength);
            // Above the knee the level bends towards 0.55 + 0.25 = 0.8 without reaching full
            // scale: 0.8 comes out as about 0.74.
            if (const float over = std::abs(sample) - KNEE; over > 0)
                sample = std::copysign(KNEE + HEADROOM * std::tanh(over / HEADROOM), sample);
        }
    }
}

} // namespace tessarune::demo
