/*
 * Paints six still lifes, one function each, and stillLifeMotifs() hands them out by name. Objects
 * are mostly drawn around their own origin inside c.placed(), which sets their position, turn and
 * size, and later shapes cover earlier ones. Positions given as a share of c.right spread with the
 * width of the picture, while plain numbers stay near the middle. As with the skies, the random
 * details depend on the order of draws from c.dice.
 */
#include "art/Backdrops.h"
#include "art/Motifs.h"

namespace tessarune::demo {
namespace {

/// Grows upwards from the origin, 80 units tall.
void paintSprig(Canvas& c, double shade) {
    const QPainterPath stem = curve({{0, 0}, {-5, -25}, {-2, -50}, {8, -68}});
    const QPainterPath blade = curve({{0, 0}, {7, -6}, {6, -15}, {0, -23}});
    // Qt measures the stem's angle counter-clockwise from the right, so a stem going straight up
    // reads 90 and adds no turn to the upright blade. `degrees` then tips the leaf to the left if
    // negative and to the right if positive. Leaves shrink from 1.15 at t 0.2 to 0.75 at the tip.
    const auto leaf = [&](double t, double degrees) {
        c.placed(stem.pointAtPercent(t), 90 - stem.angleAtPercent(t) + degrees, 1.25 - 0.5 * t, [&] {
            c.cutOut(symmetric(blade), c.tone(shade));
            // One half is painted again, 0.35 of a tone higher, so the leaf looks folded along its
            // middle.
            c.fill(blade, c.tone(shade + 0.35));
        });
    };
    c.stroke(stem, c.tone(shade), 1);
    // t takes 0.2, 0.41, 0.62 and 0.83. The right leaf sits 0.08 further on, at 0.91 at most, so
    // it stays within the 0 to 1 that pointAtPercent() accepts.
    for (double t = 0.2; t < 0.9; t += 0.21) {
        leaf(t, -52);
        leaf(t + 0.08, 52);
    }
    leaf(1, 0);
}

void leaves(Canvas& c) {
    // One draw settles both the ground and the sprigs. By night the layers rise from tone 1.3 to
    // 2.8 over a low ground; by day they fall from 2.1 to 0.6 over a high one.
    const bool night = c.dice.chance(0.5);
    c.cover(downwards(0, 100, {c.tone(night ? 0.2 : 3.8), c.tone(night ? 0.9 : 3)}));
    c.disc({c.dice.between(-8, 8), 42}, 25, c.accent());
    for (int layer = 0; layer < 3; ++layer) {
        for (const double side : {-1, 1}) {
            const QPointF root(side * c.right * (1.02 - 0.24 * layer), 100 + 7 * layer);
            // `side` mirrors the lean. The middle layer tips inwards by about 30 degrees, the
            // front one outwards by about 16, and the back one stays nearly upright.
            const double lean = side * (c.dice.between(-8, 8) + (layer == 1 ? -30 : layer == 0 ? -6 : 16));
            c.placed(root, lean, 1.15 - 0.2 * layer,
                     [&] { paintSprig(c, night ? 1.3 + 0.75 * layer : 2.1 - 0.75 * layer); });
        }
    }
}

void coffee(Canvas& c) {
    c.cover(c.tone(2.7));
    c.placed({c.right * 0.15, 50}, -24, 1, [&] {
        // Reaches far past the picture, so that the turn of -24 degrees bares no corner of the
        // cloth.
        c.box({-200, -120, 172, 240}, c.accent());
        for (const double x : {-35.0, -39.0, -62.0, -66.0})
            c.box({x, -120, 1.2, 240}, faded(c.tone(4), 0.55));
        c.cutOut(circle({0, 0}, 40), c.tone(3.8));
        c.ring({0, 0}, 33, c.tone(3.55), 0.8);
        // The handle starts at x 22, inside the cup's radius of 27, and must come before the cup,
        // which hides that end.
        c.cutOut(rounded({22, -4.5, 22, 9}, 4.5), c.tone(4));
        c.cutOut(circle({0, 0}, 27), c.tone(4));
        QRadialGradient crema({0, 0}, 23);
        // The first stop lies at 0.5, so the inner half keeps one colour and only the outer half
        // darkens towards the rim.
        crema.setStops({{0.5, QColor(0xC98A4B)}, {0.88, QColor(0x96552A)}, {1, QColor(0x5A2F18)}});
        c.disc({0, 0}, 23, crema);
        const QPainterPath heart = symmetric(curve({{0, -6}, {5, -16}, {25, -4}, {0, 14}}));
        // Hearts of size 1.1, 0.83 and 0.56 lie on top of each other, pale, brown and pale, which
        // leaves nested outlines.
        for (int pour = 0; pour < 3; ++pour)
            c.placed({0, -0.8 * pour}, 12, 1.1 - 0.27 * pour,
                     [&] { c.fill(heart, QColor(pour % 2 ? 0xDDB07C : 0xFFF4E0)); });
    });
    for (const QPointF at :
         {QPointF(0.78, 76), QPointF(0.88, 62), QPointF(0.68, 89), QPointF(-0.72, 26), QPointF(-0.6, 15)}) {
        // Half a turn covers all the looks of a bean, since its outline and its crease are the
        // same after 180 degrees.
        c.placed({at.x() * c.right, at.y()}, c.dice.between(0, 180), 1, [&] {
            c.cutOut(ellipse({0, 0}, 4.6, 3.3), QColor(0x4A2817));
            c.stroke(curve({{-4, 0}, {-1, -1.5}, {1, 1.5}, {4, 0}}), QColor(0xB07A48), 0.55);
        });
    }
}

void candles(Canvas& c) {
    paintFairyLights(c);
    // The middle candle comes last, so that it and its glow lie over the outer two.
    for (const QPointF wick : {QPointF(-24, 54), QPointF(24, 63), QPointF(0, 40)}) {
        c.placed(wick, 0, 1, [&] {
            c.box({-9, 2, 18, 70}, downwards(2, 55, {c.tone(4), c.tone(3.1), c.tone(1.8)}), 2);
            c.glow({0, -8}, 32, c.accent(), 0.7);
            const QPainterPath flame = symmetric(curve({{0, -19}, {2, -12}, {8.5, -2}, {0, -0.5}}));
            c.fill(flame, c.accent());
            // Scaled from near the foot of the flame rather than its middle, so the white core
            // spans about -0.8 to -12.3, within the outer flame's -0.5 to -19.
            c.placed({0, -0.5}, 0, 0.62, [&] { c.fill(flame, Qt::white); });
            // Comes after the flame, which would otherwise hide the wick's upper half.
            c.line({0, 2}, {0, -2}, c.tone(0), 0.7);
        });
    }
}

void baubles(Canvas& c) {
    paintFairyLights(c);
    // `x` is a share of c.right, whereas `y` and `radius` are in canvas units.
    struct Bauble {
        double x, y, radius;
        QColor colour;
    };
    for (const Bauble& bauble :
         {Bauble{-0.58, 36, 13, c.accent()}, {0.58, 42, 15, c.tone(3.8)}, {0, 60, 22, c.tone(2.3)}}) {
        // The ball below has a radius of 20, so dividing by 20 brings it to the wanted size. The
        // thread's 120 units shrink too: for radius 13 they give 78, still enough to pass the top
        // edge from y 36.
        c.placed({bauble.x * c.right, bauble.y}, 0, bauble.radius / 20, [&] {
            c.line({0, -120}, {0, -22}, c.accent(), 0.6);
            c.box({-3.5, -24, 7, 6}, c.accent(), 1);
            c.clipped(circle({0, 0}, 20), [&] {
                c.disc({0, 0}, 21, bauble.colour);
                // Zero marks the middle bauble; moved even slightly aside, it would get the other
                // trim.
                const QColor trim = bauble.x == 0 ? c.tone(4) : c.tone(2);
                for (const double y : {-8.0, 5.0})
                    c.stroke(curve({{-21, y}, {-8, y + 5}, {8, y + 5}, {21, y}}), trim, 1.1);
                // The height falls from 2.3 in the middle to about 0.2 at x 16, which keeps the
                // sparkles between the two sagging bands.
                for (double x = -16; x < 17; x += 8)
                    c.sparkle({x, 2.3 - x * x / 120}, 4, trim);
                c.glow({12, 16}, 34, c.tone(0), 0.65);
                c.glow({-8, -11}, 13, Qt::white, 0.75);
            });
        });
    }
}

void mirrorball(Canvas& c) {
    const QPointF centre(0, 52);
    paintBackdrop(c, centre, 1.2);
    c.glow(centre, 70, c.tone(3), 0.8);
    // Runs to the centre of the ball; the disc painted next hides the lower end.
    c.line({0, 0}, centre, c.tone(3.5), 0.9);
    c.disc(centre, 34, c.tone(0.5));
    // A point on the ball seen from straight ahead. The half-width of a circle of latitude shrinks
    // towards the poles, and the longitude picks a place across it.
    const auto onBall = [&](double latitude, double longitude) {
        const QPointF section = polar(34, latitude);
        return centre + QPointF(section.x() * polar(1, longitude).y(), section.y());
    };
    for (double latitude = -90; latitude < 90; latitude += 12) {
        for (double longitude = -90; longitude < 90; longitude += 12) {
            // Brightest at latitude and longitude -30, with tone 3.7. At 78 and 78 the distance is
            // 152.7, which leaves about 0.92, before the random part of up to 0.55 either way.
            const double light = 3.7 - std::hypot(latitude + 30, longitude + 30) / 55 + c.dice.between(-0.55, 0.55);
            // Tiles cover 11 of their 12 degrees, and the disc beneath shows through as the
            // joints.
            c.fill(polygon({onBall(latitude + 0.5, longitude + 0.5), onBall(latitude + 0.5, longitude + 11.5),
                            onBall(latitude + 11.5, longitude + 11.5), onBall(latitude + 11.5, longitude + 0.5)}),
                   c.dice.chance(0.07) ? c.accent() : c.tone(light));
        }
    }
    c.sparkle(centre + QPointF(-20, -22), 15, Qt::white);
    for (int glint = 0; glint < 9; ++glint) {
        const QPointF direction = polar(c.dice.between(0.62, 0.92), 40 * glint + 15);
        c.sparkle(centre + QPointF(direction.x() * c.right, direction.y() * 54), c.dice.between(2.5, 6),
                  c.ink(3 + glint % 2));
    }
}

void pulse(Canvas& c) {
    c.cover(gradient({c.left, 100}, {c.right, 0}, {c.tone(0), c.tone(0.7), c.tone(1.5)}));
    for (int lane = 0; lane < 6; ++lane)
        c.ring({c.right * 0.9, 125}, 50 + 13 * lane, faded(c.tone(2), 0.5 - 0.075 * lane), 10);
    QPainterPath beat;
    // The beat has fixed places from -38 to 26, while the ends follow the width. c.right must
    // exceed about 34.2, or the last point would fall left of 26 and the line would double back.
    beat.addPolygon(QPolygonF({{c.left - 2, 54},
                               {-38, 54},
                               {-31, 43},
                               {-23, 62},
                               {-17, 54},
                               {-10, 54},
                               {-1, 16},
                               {11, 84},
                               {20, 44},
                               {26, 54},
                               {c.right * 0.76, 54}}));
    // The strokes overlap into a soft edge: three layers of 0.09 cover about 0.25 along the
    // middle.
    for (const double halo : {11.0, 8.0, 5.5})
        c.stroke(beat, faded(c.tone(3), 0.09), halo);
    c.stroke(beat, gradient({c.left, 0}, {c.right * 0.6, 0}, {c.tone(2), c.tone(3), c.tone(4)}), 2.8);
    // The current position is the polygon's last point, so the dot follows if the line is
    // reshaped.
    c.glow(beat.currentPosition(), 20, c.accent(), 0.9);
    c.disc(beat.currentPosition(), 4, c.accent());
}

} // namespace

Motifs stillLifeMotifs() {
    return {{"leaves", leaves},   {"coffee", coffee},         {"candles", candles},
            {"baubles", baubles}, {"mirrorball", mirrorball}, {"pulse", pulse}};
}

} // namespace tessarune::demo
