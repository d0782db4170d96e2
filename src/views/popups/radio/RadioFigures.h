#pragma once

#include "platform/Value.h"

namespace tessarune {

/// "120 tracks / 7 hours", from the `count` and the `duration` of a radio's figures.
QString radioCountLine(const Value& figures);
/// Artists separated by commas, each on a line of its own after a dash.
QString radioArtistLines(QString artists);
/// Values of `dp_recommande` separated by ";", as one label a line. A text without ";" comes back as it is.
QString radioRecommendationLines(const QString& recommande);

} // namespace tessarune
