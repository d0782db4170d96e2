/*
 * Gives the player's sources one log channel, a single object across all includes.
 */
#pragma once

#include "platform/console/LogChannel.h"

namespace tessarune {

inline constexpr LogChannel PLAYER_LOG("Boxplay");

} // namespace tessarune
