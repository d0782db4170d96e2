#pragma once

#include <QString>

namespace tessarune::demo {

/// Four seconds of MP4 video with a chime, encoded by the GStreamer plug-ins that the player needs anyway.
void writeWelcomeVideo(const QString& path);

} // namespace tessarune::demo
