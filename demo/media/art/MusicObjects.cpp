/*
 * Paints nine pictures of musical subjects, one function each, and hands them out as pairs of name
 * and function through musicMotifs. Most functions paint a backdrop and then call placed with a
 * lambda that draws the object in local coordinates, so its position, tilt and size are set in one
 * spot. Shapes are laid from back to front: a later one covers an earlier one, so reordering the
 * calls changes what stays visible.
 */
#include "art/Backdrops.h"
#include "art/Motifs.h"

namespace tessarune::demo {
namespace {

void vinyl(Canvas& c) {
    const QPointF centre(c.left * 0.12, 50);
    paintBackdrop(c, centre, c.dice.between(2.2, 2.8));
    const QColor black = c.tone(0).darker(140);
    c.cutOut(circle(centre, 42), black);
    QConicalGradient sheen(centre, c.dice.between(0, 90));
    // Only stops 1 and 7 get the stronger opacity, which puts two glints half a turn apart. Stops
    // 0 and 12 share 0.02, so the sheen closes without a seam.
    for (int stop = 0; stop <= 12; ++stop)
        sheen.setColorAt(stop / 12.0, faded(c.tone(4), stop % 6 == 1 ? 0.32 : 0.02));
    c.disc(centre, 40.5, sheen);
    for (double radius = 17; radius < 40; radius += 2.3)
        c.ring(centre, radius, faded(black, 0.7), 0.5);
    c.disc(centre, 14, c.accent());
    c.ring(centre, 10.5, faded(c.tone(4), 0.7), 0.5);
    c.disc(centre, 1.7, black);
    // The local origin is the arm's pivot. The arm ends at (-17, 53), which is (30, 20) from the
    // record's centre and so about 36 units out, on the grooves.
    c.placed(centre + QPointF(47, -33), 0, 1, [&] {
        c.cutOut(circle({0, 0}, 7.5), c.tone(0.6));
        c.stroke(curve({{0, -8}, {0, 36}, {2, 40}, {-17, 53}}), c.tone(4), 2);
        c.disc({0, 0}, 3.6, c.tone(4));
        c.placed({-19, 54.4}, -35, 1, [&] { c.cutOut(rounded({-5, -2.8, 10, 5.6}, 1.2), c.tone(3.5)); });
    });
}

void cassette(Canvas& c) {
    paintBackdrop(c, {0, 50}, 2.3);
    // The shell reaches 46 units to each side. Once c.right is below 61.6 the scale drops under
    // 1.1, and the half width is then 46 / 56, or 82 percent, of c.right before the tilt.
    c.placed({0, 50}, c.dice.between(-13, -5), std::min(1.1, c.right / 56), [&] {
        c.cutOut(rounded({-46, -29, 92, 58}, 4), c.tone(0.1));
        c.box({-40, -23, 80, 37}, c.tone(4), 2.5);
        c.line({-33, -16.5}, {33, -16.5}, faded(c.tone(1), 0.35), 0.5);
        // Bands start 5.5 apart but are 5.6 high, so they overlap and no line shows between them.
        // The last ends at 8.6, level with the bottom of the reel window drawn next.
        for (int band = 0; band < 3; ++band)
            c.box({-40, -8.0 + 5.5 * band, 80, 5.6}, band == 0 ? c.accent() : c.tone(3.7 - 0.85 * band));
        c.box({-27, -8, 54, 16.6}, c.tone(0.1), 8.3);
        c.box({-9, -4, 18, 8.6}, c.tone(1.1), 1);
        c.fill(polygon({{-28, 29}, {-24, 18}, {24, 18}, {28, 29}}), c.tone(0.7));
        for (const double side : {-1, 1}) {
            const QPointF reel(18.5 * side, 0.3);
            c.ring(reel, 5, c.tone(4), 1.6);
            for (int tooth = 0; tooth < 360; tooth += 60)
                c.line(reel + polar(3.1, tooth), reel + polar(4.5, tooth), c.tone(4), 1);
            for (const QPointF hole : {QPointF(17, 24.5), QPointF(8, 23.5)})
                c.disc({hole.x() * side, hole.y()}, 1.7, c.tone(0));
            for (const double y : {-25.8, 25.0})
                c.disc({42.4 * side, y}, 1.1, c.tone(1.6));
        }
    });
}

void guitar(Canvas& c) {
    paintBackdrop(c, {c.left * 0.25, 60}, 1.5);
    c.placed({c.left * 0.12, 57}, c.dice.between(58, 70), 1.05, [&] {
        // Only the right half is listed, starting and ending on x = 0, and symmetric supplies the
        // left. The thirteen points are a start plus four groups of three, a grouping that every
        // curve call in this file keeps.
        const QPainterPath body = symmetric(curve({{0, -24},
                                                   {14, -24},
                                                   {23, -21},
                                                   {23, -9},
                                                   {23, 0},
                                                   {18, 3},
                                                   {18, 9},
                                                   {18, 16},
                                                   {31, 21},
                                                   {31, 36},
                                                   {31, 53},
                                                   {15, 57},
                                                   {0, 57}}));
        QRadialGradient burst({0, 22}, 48);
        burst.setStops({{0.25, c.tone(3.8)}, {0.65, c.tone(3)}, {1, c.tone(2.3)}});
        c.cutOut(body, burst);
        c.stroke(body, c.tone(4), 1);
        c.cutOut(polygon({{-5, -6}, {-4, -130}, {4, -130}, {5, -6}}), c.tone(0.15));
        // The gap grows by 6 percent after each fret, so they lie at -12, -15.6, -19.416 and so
        // on, spreading out away from the body.
        for (double y = -12, gap = 3.6; y > -128; y -= gap, gap *= 1.06)
            c.line({-4, y}, {4, y}, c.tone(2.4), 0.45);
        c.ring({0, 1}, 11.8, c.accent(), 1.8);
        c.disc({0, 1}, 9.6, c.tone(0));
        c.cutOut(rounded({-12, 30, 24, 6}, 2), c.tone(0.4));
        // Runs over the half values from -2.5 to 2.5, giving six strings. The outer ones narrow
        // from 4.75 units off the centre line at the bridge to 3 at the far end, where the neck is
        // 4 wide on each side.
        for (double string = -2.5; string < 3; ++string) {
            c.line({1.9 * string, 33}, {1.2 * string, -130}, c.tone(4), 0.28);
            c.disc({1.9 * string, 33}, 0.65, c.tone(4));
        }
    });
}

void piano(Canvas& c) {
    constexpr double KEY = 13;
    const QPointF moon(c.left * 0.35, 30);
    paintBackdrop(c, moon, 1.7);
    c.disc(moon, 21, c.tone(3.5));
    c.placed({0, 46}, c.dice.between(-17, -10), 1, [&] {
        c.box({-130, -6, 260, 100}, c.tone(0));
        for (int key = -9; key < 9; ++key)
            c.box({key * KEY + 0.35, 0, KEY - 0.7, 56}, downwards(0, 22, {c.tone(3.3), c.tone(4)}), 1.6);
        for (int key = -9; key < 9; ++key) {
            // A black key sits on the left boundary of white key `key`. Adding 14 keeps the
            // remainder from going negative (-9 gives 5). Notes 0 and 3 are C and F, which have no
            // black key before them. The white keys need their own earlier loop, or they would
            // cover parts of the black ones.
            if (const int note = (key + 14) % 7; note == 0 || note == 3)
                continue;
            c.cutOut(rounded({key * KEY - 3.8, -2, 7.6, 35}, 1.2), c.tone(0));
            c.box({key * KEY - 2.4, 0, 4.8, 29}, downwards(0, 29, {c.tone(0), c.tone(0.9)}), 0.8);
        }
        c.box({-130, -2, 260, 2.4}, c.tone(2));
    });
}

void trumpet(Canvas& c) {
    paintBackdrop(c, {c.right * 0.3, 42}, 1.1);
    c.placed({0, 50}, c.dice.between(-22, -12), std::min(1.1, c.right / 68), [&] {
        const QColor brass = c.accent();
        const QColor shaded = blend(brass, c.tone(0), 0.28);
        const QColor shine = blend(brass, Qt::white, 0.65);
        c.stroke(rounded({-8, -1, 43, 17}, 8.5), shaded, 3);
        c.line({-58, -1}, {0, -1}, shaded, 2.6);
        c.fill(polygon({{-55, -2}, {-62, -4.6}, {-62, 2.6}, {-55, 0}}), shine);
        c.stroke(curve({{20, -7},
                        {0, -7},
                        {-20, -7},
                        {-32, -7},
                        {-47, -7},
                        {-47, 13},
                        {-32, 13},
                        {-20, 13},
                        {-14, 13},
                        {-10, 13}}),
                 brass, 3.4);
        // The flare ends in a straight edge at x = 60, from y = -26 to 12. The ellipse that
        // follows reaches from -26.5 to 12.5, so it covers that edge and rounds the opening.
        c.fill(curve({{8, -8.7},
                      {40, -9},
                      {52, -12},
                      {60, -26},
                      {60, -7},
                      {60, -7},
                      {60, 12},
                      {52, -2},
                      {40, -5},
                      {8, -5.3}}),
               downwards(-22, 10, {shine, brass, shaded}));
        c.fill(ellipse({60, -7}, 4, 19.5), shine);
        c.fill(ellipse({60.5, -7}, 2.5, 17), shaded);
        for (const double x : {-16.0, -8.0, 0.0}) {
            c.line({x, -18}, {x, -10}, shaded, 1.4);
            c.line({x - 1.8, -18.5}, {x + 1.8, -18.5}, c.tone(4), 1.8);
            c.cutOut(rounded({x - 2.6, -13, 5.2, 34}, 1.4),
                     gradient({x - 2.6, 0}, {x + 2.6, 0}, {shine, brass, shaded}));
        }
    });
}

void microphone(Canvas& c) {
    paintBackdrop(c, {0, 40}, 1.4);
    c.placed({0, 38}, 0, 1, [&] {
        // The integer division wave / 2 pairs the arcs up at radii 32, 42 and 52, with opacities
        // 1, 0.7 and 0.4. Within a pair, 180 * wave puts one arc on the right and one on the left,
        // each 48 degrees long and centred on the horizontal.
        for (int wave = 0; wave < 6; ++wave) {
            const double radius = 32 + 10 * (wave / 2);
            const QRectF bounds(-radius, -radius, 2 * radius, 2 * radius);
            QPainterPath arc;
            arc.arcMoveTo(bounds, 180 * wave - 24);
            arc.arcTo(bounds, 180 * wave - 24, 48);
            c.stroke(arc, faded(c.accent(), 1 - 0.3 * (wave / 2)), 2.2);
        }
        const QBrush chrome = gradient({-16, 0}, {16, 0}, {c.tone(3.2), c.tone(4), c.tone(3.6), c.tone(2.6)});
        c.box({-2.2, 34, 4.4, 40}, c.tone(0));
        c.stroke(curve({{-20, 6}, {-21, 44}, {21, 44}, {20, 6}}), c.tone(0), 3.2);
        c.box({-23, 4, 46, 5}, c.tone(0), 2);
        c.box({-4.5, 33, 9, 9}, c.accent(), 1.5);
        c.cutOut(rounded({-16, -27, 32, 55}, 15), chrome);
        for (double y = -17; y < 19; y += 4.8) {
            const double reach = 13.2 - std::pow(std::abs(y) / 11.5, 2);
            c.line({-reach, y}, {-3.6, y}, c.tone(0.4), 2.1);
            c.line({reach, y}, {3.6, y}, c.tone(0.4), 2.1);
        }
    });
}

void speakers(Canvas& c) {
    paintBackdrop(c, {0, 55}, 2.5);
    c.placed({0, 56}, c.dice.between(-8, 8), std::min(1.05, c.right / 64), [&] {
        c.stroke(rounded({-36, -38, 72, 30}, 6), c.tone(0), 3);
        c.cutOut(rounded({-55, -27, 110, 57}, 5), c.tone(0.25));
        c.box({-49, -22, 66, 8}, c.tone(4), 1.5);
        for (double x = -45; x < 15; x += 3.4)
            c.line({x, -19.4}, {x, -16.6}, c.tone(1.5), 0.4);
        c.line({-12, -21.4}, {-12, -14.6}, c.accent(), 1.2);
        for (const double x : {26.0, 35.5, 45.0})
            c.disc({x, -18}, 3.1, x > 40 ? c.accent() : c.tone(3));
        for (const double x : {-32.0, 32.0}) {
            c.disc({x, 8}, 18, c.tone(3.6));
            c.disc({x, 8}, 16, downwards(-8, 24, {c.tone(0), c.tone(1.3)}));
            c.ring({x, 8}, 12, c.tone(0), 0.9);
            c.disc({x, 8}, 5.5, c.accent());
        }
        for (int meter = 0; meter < 4; ++meter) {
            // The dice are rolled once per meter because the draw sits in the initialiser and
            // level counts down. A draw of 4 gives levels 7 to 0, eight boxes, with the top one in
            // tone 2 + 7 / 3.5 = 4.
            for (int level = 3 + c.dice.below(5); level >= 0; --level)
                c.box({-9.6 + 5 * meter, 21 - 4.0 * level, 4.2, 2.8}, c.tone(2 + level / 3.5), 0.5);
        }
    });
}

void headphones(Canvas& c) {
    paintBackdrop(c, {0, 52}, 2.4);
    c.placed({0, 52}, c.dice.between(-14, 14), 1, [&] {
        c.stroke(curve({{-31, 8}, {-38, -49}, {38, -49}, {31, 8}}), c.tone(4), 3);
        c.stroke(curve({{-26, -21}, {-15, -39}, {15, -39}, {26, -21}}), c.tone(0.1), 7.5);
        for (const double side : {-1, 1}) {
            // Multiplying tilt and offsets by side mirrors the cups. A rectangle starts at its
            // left edge, so half its width is subtracted: 5 * side - 7 centres the 14 wide shell 5
            // units outwards, while the pad is centred 2 units inwards.
            c.placed({26 * side, 16}, 8 * side, 1, [&] {
                c.cutOut(rounded({5 * side - 7, -14, 14, 28}, 6), c.accent());
                c.cutOut(rounded({-2 * side - 5.5, -19, 11, 38}, 5.5), c.tone(0.1));
            });
        }
        for (int bar = -2; bar <= 2; ++bar) {
            const double reach = c.dice.between(7, 13) - 3 * std::abs(bar);
            c.line({5.0 * bar, 14 - reach}, {5.0 * bar, 14 + reach}, c.tone(4), 2.6);
        }
    });
}

void equaliser(Canvas& c) {
    c.glow({0, 70}, 115, c.tone(1.7), 0.9);
    const Profile levels = c.swell(9, 4, 75);
    // Taking off 0.6 before truncating keeps the outermost box edge, columns * 10.5 + 4.2, at
    // least 2.1 units inside c.right. With c.right = 89 there are 7 columns on each side of the
    // middle one.
    const int columns = int(c.right / 10.5 - 0.6);
    for (int column = -columns; column <= columns; ++column) {
        const double x = column * 10.5;
        const int height = int(levels(x) + c.dice.between(-1, 2.5) - 3 * std::abs(x) / c.right);
        for (int level = 0; level <= height; ++level) {
            const QColor colour = level == height ? c.accent() : c.tone(1.8 + level / 5.5);
            c.box({x - 4.2, 72 - 4.6 * level, 8.4, 3.3}, colour, 1);
            // The reflection steps down as the bar steps up. From level 5 on the opacity is
            // negative (0.3 - 0.325), which faded clamps to fully transparent.
            c.box({x - 4.2, 78 + 4.6 * level, 8.4, 3.3}, faded(colour, 0.3 - 0.065 * level), 1);
        }
    }
}

} // namespace

Motifs musicMotifs() {
    return {{"vinyl", vinyl},     {"guitar", guitar},         {"cassette", cassette},
            {"piano", piano},     {"headphones", headphones}, {"equaliser", equaliser},
            {"trumpet", trumpet}, {"speakers", speakers},     {"microphone", microphone}};
}

} // namespace tessarune::demo
