/*
 * Paints ten patterns that fill the canvas, each in its own function, and lists them by name in
 * patternMotifs. Several repeat one figure over a grid: tiles places paintTile in square cells,
 * while fans and scales give forEachScale a callback that paints a single disc. Overlap does much
 * of the work, since later rows, layers and bands hide parts of earlier ones, so the loops'
 * directions matter. The grids run past the edges to leave no bare border.
 */
#include "art/Canvas.h"
#include "art/Motifs.h"

namespace tessarune::demo {
namespace {

/// One figure in the square from -1 to 1.
void paintTile(Canvas& c, int figure, const QColor& ground, const QColor& ink) {
    // Slightly larger than the square itself, so that neighbouring tiles overlap and no seam shows
    // between them.
    c.box({-1.01, -1.01, 2.02, 2.02}, ground);
    // Starts at the bottom left corner, which is also the centre of the circle. arcTo adds the
    // line to the arc's start, so the path encloses a quarter disc; with radius 2 it reaches the
    // two adjacent corners.
    const auto quarter = [](double radius) {
        QPainterPath path({-1, 1});
        path.arcTo(QRectF(-1 - radius, 1 - radius, 2 * radius, 2 * radius), 0, 90);
        return path;
    };
    QPainterPath halves;
    switch (figure) {
    case 0:
        return c.fill(quarter(2), ink);
    case 1:
        for (int band = 0; band < 4; ++band)
            c.fill(quarter(2 - 0.5 * band), band % 2 ? ground : ink);
        return;
    case 2:
        return c.ring({0, 0}, 0.56, ink, 0.44);
    case 3:
        return c.fill(curve({{-1, 1}, {-1, -0.1}, {-0.1, -1}, {1, -1}, {1, 0.1}, {0.1, 1}, {-1, 1}}), ink);
    case 4:
        // Two half discs, one above the other, with flat sides at y = 0 and y = 1. Each moveTo
        // goes to the point where its arc begins, so no line joins the two.
        for (const double y : {-1.0, 0.0}) {
            halves.moveTo(1, y + 1);
            halves.arcTo(QRectF(-1, y, 2, 2), 0, 180);
        }
        return c.fill(halves, ink);
    default:
        return c.sparkle({0, 0}, 1, ink);
    }
}

void tiles(Canvas& c) {
    constexpr double SIDE = 100.0 / 3;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 7; ++column) {
            const bool dark = (row + column) % 2;
            const QColor deep = c.tone(c.dice.below(3));
            const QColor bright = c.ink(2 + c.dice.below(3));
            c.placed({(column - 3) * SIDE, (row + 0.5) * SIDE}, 90 * c.dice.below(4), SIDE / 2,
                     [&] { paintTile(c, c.dice.below(6), dark ? deep : bright, dark ? bright : deep); });
        }
    }
}

void arches(Canvas& c) {
    const bool night = c.dice.chance(0.4);
    c.cover(c.tone(night ? 0.3 : 3.35));
    c.disc({c.right * 0.5, 27}, 16, c.accent());
    const auto arch = [&](double x, double top, double radius, int bands) {
        for (int band = 0; band < bands; ++band) {
            // The corner radius equals half the remaining width, which makes the top a semicircle,
            // and the height of 200 runs past the bottom edge. With radius 27 and 4 bands the
            // insets are 0, 6.75, 13.5 and 20.25. There must be at least two bands, because the
            // tone divides by bands - 1.
            const double inset = radius * band / bands;
            const QRectF shape(x - radius + inset, top + inset, 2 * (radius - inset), 200);
            c.cutOut(rounded(shape, radius - inset),
                     c.tone(night ? 4 - 3.2 * band / (bands - 1) : 0.8 + 3.2 * band / (bands - 1)));
        }
    };
    arch(c.left * 0.88, c.dice.between(45, 60), 27, 4);
    arch(c.left * 0.22, c.dice.between(10, 20), 42, 6);
    arch(c.right * 0.56, c.dice.between(50, 60), 34, 5);
}

void stripes(Canvas& c) {
    c.cover(c.tone(0.15));
    const double turn = c.dice.between(22, 27);
    c.placed({0, 50}, c.dice.between(15, 50), 1, [&] {
        for (int band = 0; band < 5; ++band) {
            // Widening the first bend by shift and narrowing the second by it makes both meet at x
            // = shift and keeps the bands parallel. For turn 25 and shift 7.4 the radii are 32.4
            // and 17.6, joined at x = 7.4. The largest shift, 14.8, stays below the smallest turn,
            // 22, so no radius reaches zero. A pen of 8.2 on a spacing of 7.4 leaves no gaps.
            const double shift = (band - 2) * 7.4;
            const auto around = [](QPointF centre, double radius) {
                return QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
            };
            QPainterPath ribbon({-2 * turn - shift, 160});
            ribbon.arcTo(around({-turn, 4}, turn + shift), 180, -180);
            ribbon.arcTo(around({turn, 4}, turn - shift), 180, 180);
            ribbon.lineTo(2 * turn - shift, -160);
            c.stroke(ribbon, band == 4 ? c.accent() : c.tone(1.3 + 0.9 * band), 8.2);
        }
    });
    c.sparkle({c.left * 0.78, 20}, 9, c.tone(4));
    c.sparkle({c.right * 0.78, 80}, 7, c.tone(3));
}

void waves(Canvas& c) {
    c.cover(c.tone(3.8));
    c.disc({c.dice.between(0.2, 0.55) * c.right, 20}, 13, c.accent());
    for (int layer = 0; layer < 7; ++layer) {
        const Profile crest = c.swell(24 + 11.5 * layer, 8, c.dice.between(85, 130));
        const auto sloped = [&](double lift) { return c.below([&](double x) { return crest(x) + 0.12 * x - lift; }); };
        // These faint copies, lifted above the crest, add up to a soft shadow on the layer behind:
        // close to the crest all four overlap, further up only the last. They must come before the
        // layer's own fill.
        for (const double lift : {0.6, 1.3, 2.2, 3.2})
            c.fill(sloped(lift), faded(c.tone(0.5), 0.04));
        const double shade = 3.2 - 0.5 * layer;
        c.fill(sloped(0), gradient({c.left, 0}, {c.right, 0}, {c.tone(shade - 0.2), c.tone(shade + 0.25)}));
    }
}

/// Calls `paint(centre, row)` for overlapping rows of scales, from the top down.
void forEachScale(Canvas& c, double radius, double rowHeight, const std::function<void(QPointF, int)>& paint) {
    // Goes on until the row before lies a full radius below the canvas, so the bottom edge is
    // covered too. Odd rows are shifted by one radius, half the distance between centres.
    for (int row = 0; (row - 1) * rowHeight < 100 + radius; ++row) {
        for (int column = -6; column <= 6; ++column) {
            const QPointF centre((2 * column + row % 2) * radius, row * rowHeight);
            if (std::abs(centre.x()) < c.right + radius)
                paint(centre, row);
        }
    }
}

void fans(Canvas& c) {
    const double radius = c.dice.between(21, 28);
    forEachScale(c, radius, radius, [&](QPointF centre, int row) {
        const double shade = row % 2 ? 1.9 : 1.1;
        const QColor gilt = c.tone(3.4);
        c.disc(centre, radius,
               downwards(centre.y() - radius, centre.y() + radius, {c.tone(shade + 0.3), c.tone(shade - 1.1)}));
        // The rows are one radius apart here, so both neighbours in the next row and the disc two
        // rows down pass through this point. They leave visible just the part of the disc that
        // narrows to the pivot, where the ribs meet.
        const QPointF pivot = centre + QPointF(0, radius);
        for (int rib = -3; rib <= 3; ++rib) {
            const QPointF tip = centre + polar(radius, 24 * rib - 90);
            c.stroke(curve({pivot, centre + QPointF(0, radius / 3), (centre + tip) / 2, tip}), faded(gilt, 0.8), 0.45);
        }
        c.ring(centre, radius, gilt, 1.1);
    });
}

void scales(Canvas& c) {
    const double radius = c.dice.between(16, 21);
    forEachScale(c, radius, radius / 2, [&](QPointF centre, int) {
        const double shade = 2.7 - centre.y() / 48 + c.dice.between(-0.25, 0.25);
        const QColor ink = c.dice.chance(0.07) ? c.accent() : c.tone(shade + 1.1);
        for (int band = 0; band < 7; ++band)
            c.disc(centre, radius * (1 - band / 7.5), band % 2 ? c.tone(shade) : ink);
    });
}

void cubes(Canvas& c) {
    const double side = c.dice.between(13, 19);
    for (int row = 0; row < 8; ++row) {
        for (int column = -6; column <= 6; ++column) {
            const QPointF centre((2 * column + row % 2) * side * std::sqrt(0.75), row * 1.5 * side);
            // Brightest at the top left and darkest at the bottom right: before the random part it
            // runs from 0.55 down to -0.55.
            const double light = 0.55 * (1 - centre.y() / 50 - centre.x() / c.right) / 2 + c.dice.between(-0.15, 0.15);
            const QColor faces[] = {c.dice.chance(0.14) ? c.accent() : c.tone(3.2 + light), c.tone(0.9 + light),
                                    c.tone(2 + light)};
            for (int face = 0; face < 3; ++face) {
                const auto corner = [&](int index) {
                    // Each face is a rhombus spanning 120 degrees from the centre, such as 210,
                    // 270 and 330 for the first, and the three close the hexagon. The extra 0.15
                    // makes neighbours overlap, which hides the seams.
                    return centre + polar(side + 0.15, 210 + 120 * face + 60 * index);
                };
                c.fill(polygon({centre, corner(0), corner(1), corner(2)}), faces[face]);
            }
        }
    }
}

void bubbles(Canvas& c) {
    c.cover(gradient({c.left, 100}, {c.right, 0}, {c.tone(1.2), c.tone(2), c.tone(2.9)}));
    for (double y = 2; y < 104; y += 5) {
        // Every other row starts 2.5 further right, half the dot spacing. Dots grow to a radius of
        // 1.7 at the bottom left, and max stops the size from going negative towards the top
        // right.
        for (double x = c.left + std::fmod(y, 10) / 2; x < c.right + 3; x += 5)
            c.disc({x, y}, std::max(0.0, 1.7 * (y / 100 - x / c.right - 0.1) / 1.9), faded(c.tone(3), 0.55));
    }
    struct Bubble {
        double x, y, radius;
    };
    int count = c.dice.below(2);
    for (const Bubble bubble :
         {Bubble{0.82, 88, 22}, {-0.42, 30, 17}, {0.12, 52, 31}, {0.66, 24, 11}, {-0.34, 78, 9}, {-0.8, 16, 5}}) {
        const QPointF centre(bubble.x * c.right, bubble.y + c.dice.between(-5, 5));
        // The highlight is shifted by 0.57 radii to the upper left, so the far rim is 1.57 radii
        // away, just within the gradient's 1.6.
        QRadialGradient sheen(centre - QPointF(0.35, 0.45) * bubble.radius, 1.6 * bubble.radius);
        const QColor body = ++count % 2 ? c.accent() : c.tone(3);
        sheen.setStops(
            {{0, c.tone(4)}, {0.42, body}, {1, count % 2 ? blend(body.darker(140), c.tone(2), 0.3) : c.tone(1.6)}});
        c.glow(centre + QPointF(0.2, 0.35) * bubble.radius, 1.7 * bubble.radius, c.tone(0.5), 0.9);
        c.disc(centre, bubble.radius, sheen);
    }
}

void ripples(Canvas& c) {
    const QPointF centre(c.dice.between(0.2, 0.5) * c.right, c.dice.between(35, 65));
    const double phase = c.dice.between(0, 2 * PI);
    for (int layer = 11; layer > 0; --layer) {
        QPolygonF outline;
        for (int degrees = 0; degrees < 360; degrees += 2) {
            const double angle = degrees * PI / 180;
            // Whole multiples of the angle make the outline close on itself after a full turn. The
            // layer terms shift the bulges a little from ring to ring, so neighbours look alike
            // without being equal.
            const double wobble =
                0.09 * std::sin(3 * angle + phase + 0.25 * layer) + 0.04 * std::sin(5 * angle - 0.3 * layer);
            outline << centre + polar((4 + 8 * layer + 0.3 * layer * layer) * (1 + wobble), degrees);
        }
        c.cutOut(polygon(outline), layer == 1 ? c.accent() : c.tone(4.75 - 0.42 * layer));
    }
}

void ridgelines(Canvas& c) {
    c.disc({c.right * 0.35, 30}, 20, downwards(10, 55, {c.accent(), blend(c.accent(), c.tone(1), 0.6)}));
    for (int row = 0; row < 15; ++row) {
        const Profile bumps = c.swell(1, 0.75, c.dice.between(26, 44));
        const Profile ridge = [&](double x) {
            // The bell curve keeps the peaks near the middle: its factor is 1 at x = 0 and about
            // 0.07 at c.right. Filling below the ridge before tracing it hides the rows behind.
            return 42 + 4.1 * row - 12 * bumps(x) * std::exp(-std::pow(x / (0.62 * c.right), 2));
        };
        c.fill(c.below(ridge), c.tone(0.7 - row / 20.0));
        c.stroke(c.trace(ridge),
                 gradient({c.left, 0}, {c.right, 0}, {c.tone(1.5), c.tone(3), c.tone(4), c.tone(3), c.tone(1.5)}), 0.7);
    }
}

} // namespace

Motifs patternMotifs() {
    return {{"tiles", tiles},     {"waves", waves},          {"fans", fans},     {"arches", arches},
            {"cubes", cubes},     {"stripes", stripes},      {"scales", scales}, {"ripples", ripples},
            {"bubbles", bubbles}, {"ridgelines", ridgelines}};
}

} // namespace tessarune::demo
