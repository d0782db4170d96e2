/*
 * Paints eight landscapes, each from back to front, since later shapes simply cover earlier ones:
 * first the sky, then the sun, distant land and water, and last what stands near. Heights are
 * fixed numbers, while main positions across are shares of `right`, which adapts a scene to the
 * picture's width. The canvas's dice vary the details, so the order of calls that draw from them
 * is part of the result. landscapeMotifs() gives access to the scenes by name.
 */
#include "art/Motifs.h"
#include "art/Scenery.h"

namespace tessarune::demo {
namespace {

void mountains(Canvas& c) {
    paintSky(c, c.dice.between(1.2, 2.2), 58);
    c.stars(30, 25);
    const double sunX = c.dice.between(-0.55, 0.55) * c.right;
    paintSun(c, {sunX, 36}, c.dice.between(9, 14));
    paintClouds(c, 3, 30);
    // From the farthest range to the nearest, level goes from 50 to 88, shade from 2.55 down to
    // 0.43 and ruggedness from 7.5 to 4.3. Each range is lighter towards its foot, like haze in
    // the valleys.
    for (int range = 0; range < 5; ++range) {
        const double level = 50 + 9.5 * range;
        const double shade = 2.55 - 0.53 * range;
        c.fill(c.below(crags(c, level, 7.5 - 0.8 * range)),
               downwards(level - 8, level + 20, {c.tone(shade), c.tone(shade + 0.65)}));
    }
    paintWood(c, c.swell(99, 4, 190), 11, c.tone(0.05));
}

// Drawn around the origin at the waterline, with negative y upwards, for placed() to put on the
// sea.
void paintSailboat(Canvas& c) {
    c.fill(polygon({{-8, -2}, {9, -2}, {6, 0.6}, {-6, 0.6}}), c.tone(0));
    c.fill(curve({{0, -22}, {-2, -14}, {-4, -8}, {-7.5, -3}, {-5, -3}, {-2, -3}, {0, -3}}), c.tone(0.2));
    c.fill(curve({{0.8, -19}, {5, -14}, {7, -8}, {8, -3}, {5, -3.6}, {3, -3.6}, {0.8, -3}}), c.tone(0.8));
    c.fill(ellipse({0, 1.4}, 9, 0.5), faded(c.tone(0), 0.45));
}

void sea(Canvas& c) {
    const double sunX = c.dice.between(0.05, 0.35) * c.right;
    paintSky(c, 1.3, 66);
    paintSun(c, {sunX, c.dice.between(44, 56)}, 13);
    paintClouds(c, 4, 42);
    for (int cape = 0; cape < 2; ++cape) {
        const Profile rock = crags(c, 0, 1.8);
        const double tip = c.left * (0.1 + 0.35 * cape);
        // At `tip` the cape meets the waterline, 62. To its left the tanh lifts the land by up to
        // 20, and to its right it sinks it below the line, where the water painted afterwards
        // hides it. The farther cape is paler and reaches further right.
        c.fill(c.below([&](double x) { return 62 + rock(x) + 20 * std::tanh((x - tip) / 55); }),
               c.tone(2.1 - 0.65 * cape));
    }
    paintWater(c, 62, sunX);
    c.placed({c.right * 0.66, 72}, 0, 0.85, [&] { paintSailboat(c); });
    paintBirds(c, {c.left * 0.5, 26});
}

void paintPalm(Canvas& c, QPointF foot, QPointF crown, double reach) {
    // Straight above the foot at half height, so the trunk leaves the ground upright and then
    // leans towards the crown.
    const QPointF bend(foot.x(), (foot.y() + crown.y()) / 2);
    // Half the trunk's width at the foot; at the crown the trunk is half as wide. A reach of 28
    // gives 3.5 and 1.75.
    const QPointF girth(reach / 16, 0);
    c.fill(curve({foot - girth, bend - girth, crown, crown - girth / 2, crown, crown, crown + girth / 2, crown + girth,
                  bend + girth, foot + girth}),
           c.tone(0));
    // Nine fronds, 29 degrees apart, fan from just below the horizontal on the left, over the top,
    // to just below it on the right.
    for (double angle = -205; angle < 30; angle += 29) {
        const QPointF heading = polar(reach * c.dice.between(0.85, 1.1), angle);
        // The droop grows with the square of t, so a frond leaves the crown straight and hangs by
        // 0.42 of the reach at its tip.
        const auto spine = [&](double t) { return crown + heading * t + QPointF(0, 0.42 * reach * t * t); };
        for (double t = 0; t < 0.95; t += 0.06) {
            const QPointF along = spine(t + 0.09) - spine(t);
            // Perpendicular to the spine. The sine makes the leaflets widest near the middle of
            // the frond and narrow at both ends.
            const QPointF across = QPointF(-along.y(), along.x()) * 1.7 * std::sin(PI * (0.08 + 0.88 * t));
            const QPointF ahead = spine(t + 0.14) + QPointF(0, reach * 0.03);
            c.fill(polygon({spine(t), ahead + across, spine(t + 0.09), ahead - across}), c.tone(0));
        }
    }
}

void palms(Canvas& c) {
    const double sunX = c.left * c.dice.between(0.15, 0.35);
    paintSky(c, 1.6, 78);
    paintSun(c, {sunX, 60}, 19);
    paintClouds(c, 4, 48);
    paintWater(c, 72, sunX);
    // The island's top is at 91, so the palms' feet at 100 stand inside it.
    c.fill(ellipse({c.right, 108}, c.right, 17), c.tone(0));
    paintPalm(c, {c.right * 0.68, 100}, {c.right * 0.44, c.dice.between(24, 32)}, 28);
    paintPalm(c, {c.right * 0.76, 100}, {c.right * 0.9, 52}, 19);
    paintBirds(c, {c.left * 0.7, 24});
}

void dunes(Canvas& c) {
    paintSky(c, 1.9, 52);
    paintSun(c, {c.dice.between(-0.5, 0.5) * c.right, 27}, 10);
    for (int row = 0; row < 4; ++row) {
        // Rows alternate between left and right, so that no crest stands straight behind the next.
        const double x = (row % 2 ? 1 : -1) * c.dice.between(0.2, 0.6) * c.right;
        const double shade = 3.1 - 0.42 * row;
        c.placed({x, 42 + 11.0 * row}, 0, 0.9 + 0.15 * row, [&] {
            const QPainterPath dune =
                curve({{-190, 70}, {-150, 20}, {-50, 30}, {0, 0}, {40, 22}, {150, 20}, {190, 70}});
            c.fill(dune, downwards(0, 35, {c.tone(shade + 0.2), c.tone(shade - 0.5)}));
            // The shaded side, laid over the lit dune. Its first two pieces repeat the dune's
            // right outline exactly, and the rest returns from the foot to the crest in a winding
            // ridge.
            c.fill(curve({{0, 0},
                          {40, 22},
                          {150, 20},
                          {190, 70},
                          {100, 70},
                          {60, 70},
                          {34, 70},
                          {40, 30},
                          {-6, 30},
                          {3, 14},
                          {6, 8},
                          {3, 4},
                          {0, 0}}),
                   downwards(0, 40, {c.tone(shade - 1.15), c.tone(shade - 1.5)}));
        });
    }
}

void forest(Canvas& c) {
    paintSky(c, 2.6, 45);
    const QPointF sun(c.dice.between(-0.5, 0.5) * c.right, 24);
    paintSun(c, sun, 9);
    c.fill(c.below(crags(c, 41, 6)), downwards(30, 60, {c.tone(2.9), c.tone(3.6)}));
    for (int row = 0; row < 4; ++row) {
        const double level = 58 + 14.5 * row;
        const double shade = 2.3 - 0.76 * row;
        // Rows get darker and taller towards the viewer, with shade from 2.3 to 0.02 and tree size
        // from 9 to 24. The nearest row stays one flat tone, without haze at its foot.
        paintWood(c, c.swell(level, 6, 170), 9 + 5 * row,
                  downwards(level - 12, level + 16, {c.tone(shade), c.tone(shade + (row < 3 ? 0.9 : 0))}));
    }
    // Birds fly on the other side from the sun: a sun at x = 20 puts them at -26.
    paintBirds(c, {-sun.x() * 0.8 - 10, 16});
}

void snow(Canvas& c) {
    c.cover(downwards(0, 75, {c.tone(0.2), c.tone(1.1), c.tone(2.3)}));
    paintSun(c, {c.right * 0.45, 22}, 7);
    paintWood(c, c.swell(64, 4, 150), 12, c.tone(1.5));
    c.fill(c.below(c.swell(70, 4, 170)), downwards(64, 90, {c.tone(3.6), c.tone(2.7)}));
    c.placed({c.right * 0.16, 78}, 0, 1.1, [&] {
        // The glow comes first, so that the hut stands dark before it.
        c.glow({0, 0}, 24, c.accent(), 0.6);
        c.box({4, -20, 2.6, 8}, c.tone(0.4));
        c.fill(polygon({{-9, 0}, {-9, -10}, {0, -18}, {9, -10}, {9, 0}}), c.tone(0.4));
        c.line({-11, -9}, {0, -18.5}, c.tone(4), 2.2);
        c.line({11, -9}, {0, -18.5}, c.tone(4), 2.2);
        c.box({-6, -8, 4, 4}, c.accent(), 0.4);
        c.box({1.5, -8, 4, 8}, c.accent(), 0.4);
    });
    c.fill(c.below(c.swell(87, 5, 200)), downwards(80, 105, {c.tone(4), c.tone(3.2)}));
    // Shares of `right` and heights; taller pines look nearer and are darker, with tone 0.15 at
    // height 60 and 0.475 at 34. They come after the front drift, in which they stand.
    for (const auto& [x, height] : {std::pair{-0.5, 40}, {-0.76, 60}, {0.66, 34}, {0.88, 48}})
        paintPine(c, {x * c.right, 93}, height, c.tone(0.9 - height / 80.0));
    for (int flake = 0; flake < 1.3 * c.right; ++flake) {
        const QPointF at = c.anywhere();
        c.disc(at, c.dice.between(0.2, 0.75), faded(c.tone(4), 0.8));
    }
}

void hills(Canvas& c) {
    paintSky(c, 2.3, 48);
    paintSun(c, {c.dice.between(-0.5, 0.1) * c.right, 33}, 11);
    paintClouds(c, 3, 24);
    c.fill(c.below(c.swell(45, 5, 110)), c.tone(2.7));
    c.fill(c.below(c.swell(52, 4, 140)), c.tone(2.1));
    // The house and trees reach down to 62 or lower, while the field's edge stays above 61.2.
    // Painted afterwards, the field hides their feet.
    c.placed({c.right * 0.42, 61}, 0, 1, [&] {
        c.box({-9, -9, 17, 10}, c.tone(3.8));
        c.fill(polygon({{-11, -8.5}, {-7, -14}, {6, -14}, {10, -8.5}}), c.accent());
        for (const double x : {-6.0, -1.5, 3.0})
            c.box({x, -6.4, 2, 3}, c.tone(1));
        for (const auto& [x, height] : {std::pair{-15, 0.8}, {14, 1.15}, {20, 0.85}})
            c.placed({double(x), 1}, 0, height, [&] {
                c.fill(symmetric(curve({{0, -26}, {3, -16}, {4.5, -4}, {0, 1}})), c.tone(0.4));
            });
    });
    const QPainterPath field = c.below(c.swell(60, 1.2, 240));
    // Clipping lets the bushes be painted whole and still end at the field's edge.
    c.clipped(field, [&] {
        c.cover(downwards(58, 100, {c.tone(1.3), c.tone(0.1)}));
        for (int row = -16; row <= 16; ++row) {
            // Multiplying the depth spaces the bushes ever wider towards the viewer, as
            // perspective does, and paints near ones over far ones.
            for (double depth = 0.18; depth < 1.15; depth *= 1.075) {
                // All rows run towards the vanishing point at (8, 49). Distance between rows and
                // size of bushes both scale with the depth: at depth 1 rows are 33 apart and
                // bushes 23 wide.
                const QPointF at(8 + row * 33 * depth, 49 + 54 * depth + c.dice.between(-0.5, 0.5));
                const double radius = 11.5 * depth;
                // Bushes beyond the sides are skipped only after drawing their jitter, so the
                // others keep theirs whatever the width.
                if (std::abs(at.x()) < c.right + radius)
                    c.fill(ellipse(at, radius, 0.6 * radius),
                           downwards(at.y() - 0.6 * radius, at.y() + 0.6 * radius,
                                     {c.tone(2.7 - 0.5 * depth), c.tone(1.5 - 0.6 * depth)}));
            }
        }
    });
}

void paintBlossomBranch(Canvas& c, QPointF from, double degrees, double length, int forks) {
    const QPointF to = from + polar(length, degrees);
    c.line(from, to, c.tone(0.1), 0.45 + 0.5 * forks);
    // Each fork halves nothing but the count left to grow: one longer branch turns upwards and a
    // shorter one downwards, until `forks` is 0. Starting with 4 gives 31 branches, from 2.45
    // thick down to 0.45, each with a flower.
    if (forks > 0) {
        paintBlossomBranch(c, to, degrees - c.dice.between(10, 28), length * 0.8, forks - 1);
        paintBlossomBranch(c, to, degrees + c.dice.between(18, 40), length * 0.58, forks - 1);
    }
    const QPointF flower = to + polar(1.5, c.dice.between(0, 360));
    const double size = c.dice.between(0.9, 1.5);
    for (int petal = 0; petal < 5; ++petal)
        c.disc(flower + polar(1.3 * size, degrees + 72 * petal), size, c.tone(4));
    c.disc(flower, 0.6 * size, c.tone(2));
}

void blossom(Canvas& c) {
    paintSky(c, 2.3, 85);
    const double peak = c.right * 0.25;
    // Painted before the mountain, whose slope then covers part of the disc.
    c.disc({peak + 20, 38}, 19, downwards(19, 60, {c.accent(), blend(c.accent(), c.tone(3), 0.7)}));
    c.placed({peak, 36}, 0, 1, [&] {
        // The half outline starts and ends on x = 0, as symmetric() requires.
        const QPainterPath cone = symmetric(
            curve({{0, 0.8}, {2, 0}, {4, 0}, {6, 0}, {20, 22}, {45, 42}, {95, 50}, {60, 50}, {30, 50}, {0, 50}}));
        c.clipped(cone, [&] {
            c.box({-100, -2, 200, 54}, downwards(5, 52, {c.tone(0.9), c.tone(2.4)}));
            // The snow cap's upper corners stick out beyond the slopes and are trimmed by the
            // clipping; only its jagged lower edge shows as drawn.
            c.fill(polygon({{-24, -2},
                            {-20, 19},
                            {-10, 12},
                            {-8, 19},
                            {-2, 12},
                            {2, 20},
                            {6, 12},
                            {12, 18},
                            {13, 13},
                            {21, 18},
                            {24, -2}}),
                   c.tone(4));
        });
    });
    // Covers the mountain's foot, which reaches 86, and takes the disc's x, not the peak's.
    paintWater(c, 84, peak + 20);
    paintBlossomBranch(c, {c.left - 2, 14}, 22, 16 + c.right / 14, 4);
}

} // namespace

// The scenes are local to this file, so a new one can be reached only through an entry here.
Motifs landscapeMotifs() {
    return {{"mountains", mountains}, {"sea", sea},   {"forest", forest}, {"dunes", dunes},
            {"palms", palms},         {"snow", snow}, {"hills", hills},   {"blossom", blossom}};
}

} // namespace tessarune::demo
