#pragma once

#include "sound/Sound.h"

namespace tessarune::demo {

enum class Instrument { Piano, ElectricPiano, Guitar, Marimba, Bell, Flute, Organ, Synth, Pad, Bass };
enum class Drum { Kick, Snare, Rim, Hat, OpenHat };

/// A note of MIDI pitch `pitch`, held for `seconds` and followed by its release.
Samples playNote(Instrument instrument, int pitch, double seconds, int rate = MUSIC_RATE);
Samples playDrum(Drum drum);

} // namespace tessarune::demo
