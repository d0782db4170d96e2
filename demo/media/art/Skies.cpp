/*
 * Paints six skies, layer over layer from the back to the front, so the order of calls within a
 * painter decides what hides what. skyMotifs() pairs the painters with their names and is the only
 * way to reach them from outside. The painters share a frame with x 0 in the middle, c.left and
 * c.right at the sides and the bottom near y 100. Random values come from c.dice, so an added or
 * dropped draw shifts those that follow it.
 */
#include "art/Motifs.h"
#include "art/Scenery.h"

namespace tessarune::demo {
namespace {

// `litShare` sets both how many windows are lit and how strongly: 0.28 gives an opacity of 0.4 +
// 0.42 = 0.82. Beyond 0.4 the opacity would pass 1.
void paintBuilding(Canvas& c, const QRectF& walls, const QColor& colour, double litShare) {
    c.box(walls, colour);
    if (c.dice.chance(0.45))
        c.box({walls.x() + 1.5, walls.y() - 2.5, walls.width() - 3, 3}, colour);
    if (c.dice.chance(0.25))
        c.line({walls.center().x(), walls.y() - 7}, walls.center(), colour, 0.4);
    // Windows sit in cells 2.2 wide, centred on the walls. A width of 8.2 gives int(3.27) = 3
    // columns, whose windows start at -2.75, -0.55 and 1.65 from the centre.
    const int columns = int((walls.width() - 1) / 2.2);
    for (double y = walls.y() + 2; y < walls.bottom() - 2; y += 2.9) {
        for (int column = 0; column < columns; ++column) {
            if (c.dice.chance(litShare))
                c.box({walls.center().x() + 2.2 * (column - columns / 2.0) + 0.55, y, 1.1, 1.4},
                      faded(c.dice.chance(0.7) ? c.accent() : c.tone(4), 0.4 + litShare * 1.5));
        }
    }
}

void skyline(Canvas& c) {
    constexpr double QUAY = 84;
    c.cover(downwards(0, 78, {c.tone(0.3), c.tone(1.1), c.tone(2), c.tone(3.1)}));
    c.stars(70, 50);
    paintSun(c, {c.dice.between(-0.6, 0.6) * c.right, 21}, 7.5);
    for (int row = 0; row < 3; ++row) {
        // The loop has no step of its own: x grows by the width just drawn, so the buildings stand
        // side by side.
        for (double x = c.left - 3; x < c.right;) {
            const double width = c.dice.between(6, 10) + row;
            // Nearer rows are lower, and heights shrink towards the sides: row 0 reaches up to 54
            // in the middle but only 29.7 at the edge.
            const double height = c.dice.between(0.4, 1) * (54 - 9 * row) * (1 - 0.45 * std::abs(x) / c.right);
            // The extra 0.2 of width overlaps the next building and hides the seam. The extra 1 of
            // height dips below the quay, where the water painted later covers it.
            paintBuilding(c, {x, QUAY - height, width + 0.2, height + 1}, c.tone(1.75 - 0.8 * row), 0.14 * row);
            x += width;
        }
    }
    c.box({c.left, QUAY, 2 * c.right, 20}, downwards(QUAY, 100, {c.tone(1.2), c.tone(0.1)}));
    for (int glint = 0; glint < 1.6 * c.right; ++glint) {
        const QPointF at = c.anywhere(QUAY + 0.5, 100);
        // Glints fade towards the viewer: opacity is about 0.69 at y 84.5 and 0.04 at y 100.
        c.fill(ellipse(at, c.dice.between(1, 4.5), 0.22),
               faded(glint % 2 ? c.accent() : c.tone(3), (101 - at.y()) / 24));
    }
}

// Drawn around the origin, from -17 at the crown to 26 under the basket; the caller places and
// scales it. The ropes come first, so that the basket and the envelope cover their ends.
void paintBalloon(Canvas& c, const QColor& first, const QColor& second) {
    c.line({-3, 17}, {-2, 23}, c.tone(0.5), 0.35);
    c.line({3, 17}, {2, 23}, c.tone(0.5), 0.35);
    c.box({-2.7, 22, 5.4, 4}, c.tone(0.5), 1);
    // `width` scales x alone, so narrower envelopes still meet the widest one at the crown and at
    // the foot.
    const auto envelope = [](double width) {
        return symmetric(curve({{0, -17},
                                {10 * width, -17},
                                {16 * width, -10},
                                {16 * width, -2},
                                {16 * width, 7},
                                {7 * width, 12},
                                {3.6 * width, 18},
                                {0, 18},
                                {0, 18},
                                {0, 18}}));
    };
    // The widest goes first and each narrower one on top, which leaves upright stripes. At y -2
    // they end at 16, 12.8, 8.3 and 2.9 from the middle.
    c.fill(envelope(1), first);
    c.fill(envelope(0.8), second);
    c.fill(envelope(0.52), first);
    c.fill(envelope(0.18), second);
    c.fill(envelope(1), gradient({-6, -6}, {18, 8}, {faded(c.tone(0), 0), faded(c.tone(0), 0.35)}));
}

void balloons(Canvas& c) {
    paintSky(c, 1.9, 85);
    paintClouds(c, 5, 60);
    for (int range = 0; range < 3; ++range)
        c.fill(c.below(c.swell(79 + 8 * range, 4, 100 + 30 * range)), c.tone(2.5 - 0.85 * range));
    c.placed({c.left * 0.7, c.dice.between(45, 58)}, 0, 0.45, [&] { paintBalloon(c, c.tone(2), c.tone(4)); });
    c.placed({c.right * 0.76, 58}, 0, 0.28, [&] { paintBalloon(c, c.accent(), c.tone(4)); });
    c.placed({c.right * 0.46, c.dice.between(22, 32)}, 3, 0.7, [&] { paintBalloon(c, c.tone(1), c.tone(3.5)); });
    // The largest balloon is painted last, so it stays in front wherever two of them meet.
    c.placed({c.left * 0.2, 35}, -3, 1.35, [&] { paintBalloon(c, c.accent(), c.tone(4)); });
}

void aurora(Canvas& c) {
    c.cover(downwards(0, 90, {c.tone(0), c.tone(0.6), c.tone(1.6)}));
    c.stars(110, 80);
    for (int curtain = 0; curtain < 3; ++curtain) {
        const Profile hem = c.swell(36 + 11 * curtain, 13, 130 + 25 * curtain);
        const Profile folds = c.swell(0.7, 0.25, 17);
        const QColor light = c.tone(2.3 + 0.45 * curtain);
        // Strips are 2.4 wide but only 0.6 apart, so about four lie over each point and their
        // light adds up: four layers of 0.22 cover about 0.63.
        for (double x = c.left - 2; x < c.right; x += 0.6) {
            const double top = hem(x) - 40 * folds(x);
            const QColor clear = faded(light, 0);
            c.box({x, top, 2.4, hem(x) - top + 4}, downwards(top, hem(x) + 4,
                                                             {clear, faded(light, 0.02), faded(light, 0.05),
                                                              faded(light, 0.1), faded(light, 0.22), clear}));
        }
    }
    c.fill(c.below(crags(c, 77, 6)), downwards(66, 95, {c.tone(0.6), c.tone(1.2)}));
    paintWood(c, c.swell(96, 3, 160), 15, c.tone(0));
}

void planets(Canvas& c) {
    c.glow({c.left * 0.7, 95}, 120, c.tone(2), 0.8);
    c.glow({c.right, 0}, 90, c.tone(1.5), 0.8);
    c.stars(160, 130);
    c.placed({c.right * 0.15, 50}, c.dice.between(-26, -12), 1, [&] {
        // Strokes one half of the rings. Qt counts angles counter-clockwise from three o'clock, so
        // 0 gives the upper, far half and 180 the lower, near one.
        const auto rings = [&](double fromDegrees) {
            for (const auto& [radius, width] : {std::pair{42.0, 2.6}, {49.0, 1.5}, {55.0, 0.5}}) {
                const QRectF orbit(-radius, -radius / 4.2, 2 * radius, radius / 2.1);
                QPainterPath half;
                // Without this move, arcTo() would join the path's start at the origin to the arc
                // with a straight line.
                half.arcMoveTo(orbit, fromDegrees);
                half.arcTo(orbit, fromDegrees, 180);
                c.stroke(half, c.accent(), width);
            }
        };
        c.glow({0, 0}, 58, c.tone(3), 0.6);
        // The far half goes before the planet and the near half after it, so that the rings seem
        // to pass around it.
        rings(0);
        c.clipped(circle({0, 0}, 27), [&] {
            // Each band fills everything below its curve, and the next one covers its lower part.
            // The first curve lies at y -30 in the middle, above the planet's top at -27, so no
            // gap is left there.
            for (double y = -34; y < 28; y += c.dice.between(3, 8))
                c.fill(c.below([y](double x) { return y + 4 - x * x / 190; }), c.tone(c.dice.between(2.3, 3.9)));
            // One unit larger than the clip, so the clip alone forms the planet's edge.
            c.disc({0, 0}, 28, gradient({-10, -14}, {18, 22}, {faded(c.tone(0), 0), faded(c.tone(0.3), 0.85)}));
        });
        rings(180);
    });
    for (const auto& [at, radius] : {std::pair{QPointF(c.left * 0.66, 25), 7.0}, {QPointF(c.right * 0.78, 82), 4.0}})
        c.disc(at, radius,
               gradient(at - QPointF(radius, radius) / 2, at + QPointF(radius, radius), {c.tone(3.8), c.tone(1)}));
}

void horizon(Canvas& c) {
    constexpr double GROUND = 64;
    c.cover(downwards(0, GROUND, {c.tone(0), c.tone(1), c.tone(2.1)}));
    c.stars(70, 50);
    c.glow({0, 46}, 70, c.tone(3), 0.7);
    // The sun shows through these shapes only: one block down to y 39, then five strips that get
    // thinner, from 3.9 to 1.9. The gaps between them therefore widen from 1 to 2.6.
    QPainterPath bands = rounded({-40, 0, 80, 39}, 0);
    for (int band = 0; band < 5; ++band)
        bands.addRect(-40, 40 + 5 * band, 80, 3.9 - 0.5 * band);
    c.clipped(bands, [&] { c.disc({0, 41}, 27, downwards(14, GROUND, {c.tone(4), c.tone(3.2), c.tone(2.6)})); });
    const Profile peaks = crags(c, 13, 5);
    // `peaks` serves as a height above the ground here. The squared factor is 0 at x 0, 0.25 at 24
    // and 1 at 48, and stops at 1.3, which leaves a flat valley in front of the sun.
    const Profile range = [&](double x) {
        return GROUND - peaks(2 * x) * std::min(1.3, std::pow(std::abs(x) / 48, 2));
    };
    c.fill(c.below(range), downwards(42, GROUND, {c.tone(1.1), c.tone(0.2)}));
    c.box({c.left, GROUND, 2 * c.right, 40}, downwards(GROUND, 100, {c.tone(1.2), c.tone(0)}));
    const QBrush neon = downwards(GROUND, 100, {faded(c.accent(), 0.3), c.accent()});
    // Lanes lie 6 apart at the horizon and 26 apart at y 101, so they fan out as in perspective.
    for (int lane = -20; lane <= 20; ++lane)
        c.line({lane * 6.0, GROUND}, {lane * 26.0, 101}, neon, 0.4);
    // Growing gaps suggest distance: the lines lie at 1.6, 2.48, 3.84 and so on, up to 34.4 below
    // the horizon.
    for (double depth = 1.6; depth < 38; depth *= 1.55)
        c.line({c.left, GROUND + depth}, {c.right, GROUND + depth}, neon, 0.4);
    c.line({c.left, GROUND}, {c.right, GROUND}, c.tone(3.3), 0.6);
}

void spotlights(Canvas& c) {
    c.cover(downwards(0, 100, {c.tone(0), c.tone(0.9), c.tone(2)}));
    c.glow({0, 88}, 85, c.tone(3), 0.9);
    for (int lamp = -2; lamp <= 2; ++lamp) {
        // In C++ -1 % 2 is -1, which counts as true, so lamps -1 and 1 both get the accent.
        const QColor light = lamp % 2 ? c.accent() : c.tone(3.2);
        c.placed({lamp * c.right * 0.4, 5}, lamp * 11 + c.dice.between(-16, 16), 1, [&] {
            for (const double spread : {22.0, 14.0})
                c.fill(polygon({{-1, 0}, {1, 0}, {spread, 110}, {-spread, 110}}),
                       downwards(0, 105, {faded(light, 0.5), faded(light, 0.16), faded(light, 0)}));
            c.glow({0, 0}, 14, light, 1);
            c.disc({0, 0}, 2, c.tone(4));
        });
    }
    for (int row = 0; row < 2; ++row) {
        const QColor shade = c.tone(1 - row);
        for (double x = c.left + 3 * row; x < c.right + 6; x += c.dice.between(9, 13) + 4 * row) {
            c.placed({x, c.dice.between(79, 84) + 8 * row}, 0, 0.8 + 0.3 * row, [&] {
                c.fill(ellipse({0, 0}, 3.1, 3.7), shade);
                c.box({-7, 3.4, 14, 32}, shade, 5);
                for (const double side : {-1, 1}) {
                    // The reach is drawn before the test below, so a lowered arm uses up the same
                    // draws as a raised one.
                    const QPointF hand(side * c.dice.between(5, 10), -12);
                    if (c.dice.chance(0.6))
                        continue;
                    c.stroke(curve({{5 * side, 7}, {9 * side, 0}, {9 * side, -3}, hand}), shade, 2.2);
                    c.fill(ellipse(hand, 1.5, 2), shade);
                }
            });
        }
    }
}

} // namespace

Motifs skyMotifs() {
    return {{"skyline", skyline}, {"balloons", balloons}, {"aurora", aurora},
            {"planets", planets}, {"horizon", horizon},   {"spotlights", spotlights}};
}

} // namespace tessarune::demo
