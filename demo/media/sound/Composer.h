#pragma once

#include "sound/Moods.h"

namespace tessarune::demo {

/// The tune of a mood, 40 to 70 seconds long: an opening, verses and choruses of four bars, and a closing chord.
Sound compose(const Mood& mood);

} // namespace tessarune::demo
