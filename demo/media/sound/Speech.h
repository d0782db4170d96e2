#pragma once

#include "sound/Sound.h"

#include <QString>

#include <vector>

namespace tessarune::demo {

/// A chime of the MIDI pitches `chime`, then `text` spoken in `langue` ("francais", "anglais" or "espagnol").
/// The speech synthesiser is one for the process: call this from one thread only.
Sound announce(const std::vector<int>& chime, const QString& text, const QString& langue);

} // namespace tessarune::demo
