/*
 * Synthesises single notes and drum hits as mono samples, with no recordings involved. playNote()
 * adds up fading sines from a table for the instrument, then shapes the start and the end.
 * playDrum() mixes a tone of falling pitch with filtered noise. Neither keeps any state between
 * calls, so equal arguments give equal samples.
 */
#include "sound/Instruments.h"

#include "Dice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace tessarune::demo {
namespace {

constexpr double TURN = 2 * std::numbers::pi;

struct Partial {
    double ratio; ///< To the note's frequency.
    double level;
    double decay; ///< Per second.
};

// Both times are in seconds. The release is added after the note's own length, so a longer one
// makes the samples longer.
struct Timbre {
    double attack;
    double release;
    std::vector<Partial> partials;
};

Timbre timbreOf(Instrument instrument) {
    switch (instrument) {
    case Instrument::Piano:
        // Two partials close to 1 beat against each other and make the note shimmer: at 440 Hz
        // they are 0.44 Hz apart, one swell in about 2.3 seconds. Higher partials die faster, so
        // the tone grows duller as it fades.
        return {0.004,
                0.3,
                {{1, 0.7, 1.3},
                 {1.001, 0.3, 0.9},
                 {2.002, 0.42, 2},
                 {3.006, 0.2, 2.8},
                 {4.01, 0.12, 4},
                 {5.03, 0.06, 6},
                 {6.05, 0.03, 8}}};
    case Instrument::ElectricPiano:
        return {0.004, 0.2, {{1, 0.8, 1.1}, {1.004, 0.2, 1}, {2, 0.3, 2.4}, {3, 0.09, 4}, {7.02, 0.06, 14}}};
    case Instrument::Guitar:
        return {0.003, 0.18, {{1, 0.8, 2.4}, {2, 0.55, 3.4}, {3, 0.32, 5}, {4, 0.14, 7}, {6, 0.1, 11}, {7, 0.07, 15}}};
    case Instrument::Marimba:
        return {0.002, 0.4, {{1, 1.2, 4.5}, {4, 0.3, 15}, {9.9, 0.06, 40}}};
    case Instrument::Bell:
        return {0.002, 1.1, {{1, 0.8, 1.8}, {2, 0.22, 2.8}, {3.01, 0.1, 4}, {4.17, 0.06, 7}, {5.43, 0.03, 10}}};
    case Instrument::Flute:
        // The partial at 1.008 has no decay and beats about 3.5 times a second at 440 Hz, which
        // sounds like a gentle vibrato.
        return {0.05, 0.16, {{1, 0.6, 0.3}, {1.008, 0.09, 0}, {2, 0.16, 0.5}, {3, 0.06, 0.8}}};
    case Instrument::Organ:
        return {0.008, 0.07, {{1, 0.45, 0.3}, {2.003, 0.3, 0.3}, {3, 0.2, 1.5}, {4.006, 0.1, 0.5}, {6, 0.04, 2}}};
    case Instrument::Synth:
        return {0.004,
                0.14,
                {{0.997, 0.4, 2},
                 {1.003, 0.4, 2},
                 {2.004, 0.36, 4},
                 {2.993, 0.25, 6},
                 {4.01, 0.17, 8},
                 {4.99, 0.12, 11},
                 {6.01, 0.09, 14}}};
    case Instrument::Pad:
        return {0.25,
                0.7,
                {{0.998, 0.55, 0.1},
                 {1.003, 0.3, 0.1},
                 {1.996, 0.2, 0.2},
                 {2.005, 0.12, 0.2},
                 {3.004, 0.08, 0.3},
                 {3.99, 0.04, 0.4}}};
    case Instrument::Bass:
        return {0.006, 0.06, {{1, 0.9, 1.2}, {2, 0.5, 2.5}, {3, 0.2, 5}, {4, 0.1, 8}}};
    }
    return {};
}

/// A falling tone and a burst of bright noise.
struct Strike {
    // Pitches are in hertz and decays per second. `brightness` is the share, from 0 to 1, by which
    // the filter in playDrum() follows the noise at each sample.
    double pitchFrom, pitchTo, toneLevel, toneDecay, noiseLevel, noiseDecay, brightness;
};

Strike strikeOf(Drum drum) {
    switch (drum) {
    case Drum::Kick:
        return {140, 50, 1, 15, 0.04, 200, 0.2};
    case Drum::Snare:
        return {260, 185, 0.3, 32, 0.3, 22, 0.15};
    case Drum::Rim:
        return {1250, 820, 0.3, 90, 0.12, 120, 0.3};
    case Drum::Hat:
        // A tone level of 0 leaves noise alone. The two hats differ chiefly in decay: this one
        // falls to a third in about 16 ms, the open one in about 65 ms.
        return {0, 0, 0, 1, 0.26, 70, 0.65};
    case Drum::OpenHat:
        return {0, 0, 0, 1, 0.22, 17, 0.65};
    }
    return {};
}

} // namespace

Samples playNote(Instrument instrument, int pitch, double seconds, int rate) {
    const Timbre timbre = timbreOf(instrument);
    // Pitch 69 is 440 Hz and 12 steps make an octave, so 57 gives 220 Hz.
    const double frequency = 440 * std::exp2((pitch - 69) / 12.0);
    const double length = seconds + timbre.release;
    Samples samples(std::size_t(length * rate));
    for (const Partial& partial : timbre.partials) {
        const double step = TURN * frequency * partial.ratio / rate;
        // Partials above 0.45 of the sample rate are left out. Past half the rate they would fold
        // back as false, lower tones.
        if (step > 0.45 * TURN)
            continue;
        // A dying sine follows from its last two samples, which spares a sine and an exponential for each.
        const double damping = std::exp(-partial.decay / rate);
        // From the identity sin(n + 1) = 2 cos(step) sin(n) - sin(n - 1), counted in steps, with
        // the damping worked in. The state is kept in double, because each sample builds on the
        // rounding of those before it.
        const double feedback = 2 * damping * std::cos(step);
        double previous = 0;
        double current = partial.level * std::sin(step);
        for (float& sample : samples) {
            sample += float(previous);
            // exchange() computes the new value from the old `previous` before handing the old
            // `current` over to it.
            previous = std::exchange(current, feedback * current - damping * damping * previous);
        }
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = double(i) / rate;
        // Stays at 1 until `seconds` have passed, then falls to 0 at the end. It is squared below,
        // so halfway through the release a quarter of the level is left. Starting and ending at
        // zero avoids clicks.
        const double release = std::min(1.0, (length - time) / timbre.release);
        samples[i] *= float(std::min(1.0, time / timbre.attack) * release * release);
    }
    return samples;
}

Samples playDrum(Drum drum) {
    const Strike strike = strikeOf(drum);
    Samples samples(MUSIC_RATE * 2 / 5);
    // A fixed seed gives the same noise on each call.
    Dice dice(1);
    double phase = 0;
    double dull = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = double(i) / MUSIC_RATE;
        // The phase is summed sample by sample, so the wave stays unbroken while its pitch falls.
        // For the kick, 140 Hz drops to about 83 Hz after 25 ms on its way to 50.
        phase += TURN * std::lerp(strike.pitchTo, strike.pitchFrom, std::exp(-40 * time)) / MUSIC_RATE;
        const double noise = dice.between(-1, 1);
        // `dull` trails the noise and holds its low part; subtracting it below leaves the bright
        // part. A larger `brightness` trails more closely and so removes more of the lows.
        dull += strike.brightness * (noise - dull);
        samples[i] = float(strike.toneLevel * std::sin(phase) * std::exp(-strike.toneDecay * time) +
                           strike.noiseLevel * (noise - dull) * std::exp(-strike.noiseDecay * time));
    }
    return samples;
}

} // namespace tessarune::demo
