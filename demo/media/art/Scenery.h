#pragma once

#include "art/Canvas.h"

namespace tessarune::demo {

/// Paints the sky from the tone `zenith` at the top to a pale glow at the height `horizon`.
void paintSky(Canvas& canvas, double zenith, double horizon);
void paintSun(Canvas& canvas, QPointF centre, double radius);
void paintClouds(Canvas& canvas, int count, double bottom);
void paintBirds(Canvas& canvas, QPointF around);
/// Still water from `horizon` down, with the trail of a sun at `sunX`.
void paintWater(Canvas& canvas, double horizon, double sunX);
void paintPine(Canvas& canvas, QPointF foot, double height, const QBrush& brush);
/// Pines all along `ground`, and the ground itself.
void paintWood(Canvas& canvas, const Profile& ground, double height, const QBrush& brush);
/// A line of sharp peaks around `level`.
Profile crags(Canvas& canvas, double level, double height);

} // namespace tessarune::demo
