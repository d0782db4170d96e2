#pragma once

namespace tessarune {

struct Platform;

/// Has the system's browser show the help pages: the user guide in English, the tutorials in any other language.
void openHelp(const Platform& platform);

} // namespace tessarune
