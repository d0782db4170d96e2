#pragma once

namespace tessarune {

struct Platform;

/// Opens in the browser the user guide when the interface is in English, else the questions page.
void openHelpPages(const Platform& platform);

} // namespace tessarune
