#pragma once

#include <cmath>

namespace tessarune {

/// The beat of what moves with the music on the player screen, the position bar and the level meter, so that both are
/// drawn in the same frames: five a second, at every other of the player's reports of its position.
inline constexpr double BEAT_MS = 200;

inline int beatOf(double positionMs) {
    return static_cast<int>(std::floor(positionMs / BEAT_MS));
}

} // namespace tessarune
