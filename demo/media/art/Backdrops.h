#pragma once

#include "art/Canvas.h"

namespace tessarune::demo {

/// What stands behind an object on a poster: rays, rings or bands around the tone `shade`, spreading from `centre`.
void paintBackdrop(Canvas& canvas, QPointF centre, double shade);
/// Blurred lights in the dark.
void paintFairyLights(Canvas& canvas);

} // namespace tessarune::demo
