/*
 * Fills the whole canvas with a background, so either function has to run before the objects that
 * stand in front. Patterns and positions come from the canvas's dice.
 */
#include "art/Backdrops.h"

namespace tessarune::demo {

void paintBackdrop(Canvas& canvas, QPointF centre, double shade) {
    canvas.cover(canvas.tone(shade - 0.4));
    switch (canvas.dice.below(3)) {
    case 0:
        // Wedges of 10 degrees every 20 make 18 rays with equally wide gaps.
        for (int degrees = 0; degrees < 360; degrees += 20)
            canvas.fill(polygon({centre, centre + polar(220, degrees), centre + polar(220, degrees + 10)}),
                        canvas.tone(shade - 0.12));
        canvas.glow(centre, 95, canvas.tone(shade + 1), 0.9);
        break;
    case 1:
        // From large to small, or the outer discs would hide the inner: tones rise from shade -
        // 0.39 to shade + 0.56.
        for (int ring = 6; ring > 0; --ring)
            canvas.disc(centre, 22 + 15 * ring, canvas.tone(shade + 0.75 - 0.19 * ring));
        break;
    default:
        canvas.placed(centre, -32, 1, [&] {
            for (int band = 3; band > 0; --band)
                canvas.box({-200, -19.0 * band, 400, 38.0 * band}, canvas.tone(shade + 0.8 - 0.3 * band));
        });
    }
}

void paintFairyLights(Canvas& canvas) {
    canvas.cover(downwards(0, 100, {canvas.tone(0.2), canvas.tone(1.1)}));
    canvas.glow({0, 50}, 100, canvas.tone(2), 0.75);
    for (int light = 0; light < canvas.right / 2.5; ++light) {
        const QPointF at = canvas.anywhere();
        const double radius = canvas.dice.between(2, 9);
        // Larger lights are fainter, from about 0.35 opacity at radius 2 to 0.1 at radius 9.
        const QColor colour = faded(light % 2 ? canvas.accent() : canvas.tone(3), 0.42 - radius / 28);
        QRadialGradient blur(at, radius);
        blur.setStops({{0.75, colour}, {1, faded(colour, 0)}});
        canvas.disc(at, radius, blur);
    }
}

} // namespace tessarune::demo
