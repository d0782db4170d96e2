/*
 * Paints the parts that landscapes share, such as sky, sun, clouds, birds, water and trees,
 * straight onto the canvas given. Callers should go from back to front, as each part covers what
 * is already there. Ground shapes travel as a Profile, a function from x to height: crags builds
 * one and paintWood plants trees along one.
 */
#include "art/Scenery.h"

namespace tessarune::demo {

void paintSky(Canvas& canvas, double zenith, double horizon) {
    QList<QColor> colours;
    for (int stop = 0; stop <= 8; ++stop)
        colours << canvas.tone(std::lerp(zenith, 3.75, stop / 8.0));
    canvas.cover(downwards(0, horizon, colours));
}

void paintSun(Canvas& canvas, QPointF centre, double radius) {
    canvas.glow(centre, 4.5 * radius, canvas.tone(4), 0.55);
    canvas.disc(centre, radius, canvas.tone(4));
}

void paintClouds(Canvas& canvas, int count, double bottom) {
    for (int cloud = 0; cloud < count; ++cloud) {
        const QPointF at = canvas.anywhere(bottom * cloud / count + 6, bottom * (cloud + 0.5) / count + 6);
        const double half = canvas.dice.between(14, 28);
        const QColor clear = faded(canvas.tone(4), 0);
        // Both ellipses share this brush. The second spans -0.2 to 1.4 half widths from `at`,
        // inside the gradient's -1 to 1.5, so it fades out as well.
        const QBrush wisp =
            gradient(at - QPointF(half, 0), at + QPointF(1.5 * half, 0), {clear, faded(clear, 0.42), clear});
        canvas.fill(ellipse(at, half, 1.1), wisp);
        canvas.fill(ellipse(at + QPointF(0.6 * half, 2.4), 0.8 * half, 0.7), wisp);
    }
}

void paintBirds(Canvas& canvas, QPointF around) {
    const QPainterPath wings =
        symmetric(curve({{0, 0}, {1, -1.3}, {2, -1.6}, {3.4, -1}, {2, -0.9}, {1, -0.4}, {0, 0.7}}));
    for (const QPointF offset : {QPointF(0, 0), QPointF(8, -4), QPointF(11, 3)}) {
        const double tilt = canvas.dice.between(-18, 18);
        canvas.placed(around + offset, tilt, 0.9 - offset.x() / 36, [&] { canvas.fill(wings, canvas.tone(0.6)); });
    }
}

void paintWater(Canvas& canvas, double horizon, double sunX) {
    canvas.box({canvas.left, horizon, 2 * canvas.right, 101 - horizon},
               downwards(horizon, 100, {canvas.tone(2.5), canvas.tone(1.4), canvas.tone(0.6)}));
    // Rows move apart towards the viewer, and depth grows from 0 at the horizon to 1 at the
    // bottom. With a horizon at 100 the loop does not run, so depth never divides by zero.
    for (double y = horizon + 0.8; y < 100; y += 0.9 + (y - horizon) * 0.06) {
        const double depth = (y - horizon) / (100 - horizon);
        const double half = canvas.dice.between(4, 13) * (1 + 0.5 * depth);
        const double drift = canvas.dice.between(-7, 7) * depth;
        canvas.fill(ellipse({sunX + drift, y}, half, 0.25 + 0.4 * depth),
                    faded(canvas.tone(4 - depth), 0.95 - 0.65 * depth));
        for (int ripple = 0; ripple < 3; ++ripple)
            canvas.fill(ellipse(canvas.anywhere(y, y + 1), half, 0.15 + 0.25 * depth), faded(canvas.tone(3), 0.2));
    }
}

void paintPine(Canvas& canvas, QPointF foot, double height, const QBrush& brush) {
    // Half a tree of unit height, its tip at -1 and its foot at 0, which is then mirrored, scaled
    // and moved. At height 20 the lowest tier reaches 4.58 to each side and the trunk goes 2 below
    // the foot.
    QPainterPath half({0, -1});
    for (int tier = 1; tier <= 6; ++tier) {
        const double y = -1 + 0.15 * tier;
        half.lineTo(0.025 + 0.034 * tier, y);
        half.lineTo(tier == 6 ? 0.02 : 0.019 * tier, y - 0.015);
    }
    half.lineTo(0.02, 0.1);
    half.lineTo(0, 0.1);
    canvas.fill(QTransform::fromScale(height, height).map(symmetric(half)).translated(foot), brush);
}

void paintWood(Canvas& canvas, const Profile& ground, double height, const QBrush& brush) {
    // The height must be positive, or x would not advance. Trees stand below the ground line, and
    // the fill afterwards buries their feet.
    for (double x = canvas.left; x < canvas.right + 4; x += height * canvas.dice.between(0.14, 0.42))
        paintPine(canvas, {x, ground(x) + 0.15 * height}, height * canvas.dice.between(0.6, 1.15), brush);
    canvas.fill(canvas.below(ground), brush);
}

Profile crags(Canvas& canvas, double level, double height) {
    const double shift = canvas.dice.between(0, 1000);
    // Captures by value, so the profile outlives this call and returns the same y for the same x.
    // It sums five triangle waves, each between -1 and 1 times its amplitude, and stays within
    // about 1.83 heights of level.
    return [=](double x) {
        double y = level;
        double amplitude = height;
        for (double period = 83; period > 3; period /= 2.17, amplitude /= 2.15)
            y += amplitude * (4 * std::abs(std::remainder((x + shift) / period, 1)) - 1);
        return y;
    };
}

} // namespace tessarune::demo
