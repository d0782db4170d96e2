#pragma once

#include "sound/Instruments.h"

#include <array>
#include <span>
#include <string_view>

namespace tessarune::demo {

/// The recipe of one tune.
///
/// A pattern is a bar of sixteen steps: `.` rests, `-` holds the note before, `x` plays the whole chord, and `1`, `3`,
/// `5`, `7`, `8` play that note of the chord. In a drum pattern `k` is the kick, `s` the snare, `r` the rim, `h` and
/// `o` the closed and open hi-hat.
struct Mood {
    const char* name;
    const char* tempo; ///< The catalogue's word for it.
    double beatsPerMinute;
    int key; ///< MIDI pitch of the keynote.
    bool minor;
    bool sevenths;
    double swing;             ///< Delay of the off-beat eighths, in steps.
    std::array<int, 4> verse; ///< One chord a bar, as degrees of the scale from 0.
    std::array<int, 4> chorus;
    Instrument lead;
    Instrument accompaniment;
    std::string_view chords;
    std::string_view bass;
    std::string_view drums;
    std::string_view cymbals;
    float room;
};

std::span<const Mood> moods();

} // namespace tessarune::demo
