/*
 * Draws vector shapes into an image, in units of a hundredth of the picture's height. The shape
 * methods build a path, often with the free functions at the end, and pass it to fill(), which
 * uses the one painter and its current transform. placed() and clipped() wrap a callback that
 * paints with these same methods. finish() closes the painter and grains the pixels, so it has to
 * be the last call.
 */
#include "art/Canvas.h"

#include <algorithm>

namespace tessarune::demo {

// Members are initialised in the order of their declaration, so `right` must stay ahead of `left`
// and the image ahead of its painter. The palette is only referenced and must outlive the canvas.
// A picture of 1280 by 800 gets right = 80.
Canvas::Canvas(QSize size, const Palette& palette, int seed)
    : dice(seed), right(50.0 * size.width() / size.height()), left(-right), palette_(palette),
      image_(size, QImage::Format_RGB32), painter_(&image_) {
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.translate(size.width() / 2.0, 0);
    painter_.scale(size.height() / 100.0, size.height() / 100.0);
    // A new QImage has undefined pixels until something is painted.
    cover(tone(0));
}

QColor Canvas::tone(double position) const {
    // Position 2.25 mixes tones 2 and 3 with weight 0.25. The clamp keeps the index valid, but not
    // the weight: position -0.4 hands blend() the weight -0.4.
    const int darker = std::clamp(int(position), 0, 3);
    return blend(palette_.tones[darker], palette_.tones[darker + 1], position - darker);
}

void Canvas::cover(const QBrush& brush) {
    painter_.fillRect(QRectF(left - 1, -1, 2 * right + 2, 102), brush);
}

void Canvas::fill(const QPainterPath& path, const QBrush& brush) {
    painter_.fillPath(path, brush);
}

void Canvas::stroke(const QPainterPath& path, const QBrush& brush, double width) {
    // Outlined here, as the painter's own thin lines are coarse.
    QPainterPathStroker stroker(QPen(brush, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The outline is made in canvas units and enlarged afterwards. At 800 pixels of height, 0.05
    // is 0.4 of a pixel.
    stroker.setCurveThreshold(0.05);
    fill(stroker.createStroke(path), brush);
}

void Canvas::line(QPointF from, QPointF to, const QBrush& brush, double width) {
    QPainterPath path(from);
    path.lineTo(to);
    stroke(path, brush, width);
}

void Canvas::box(const QRectF& rect, const QBrush& brush, double radius) {
    fill(rounded(rect, radius), brush);
}

void Canvas::disc(QPointF centre, double radius, const QBrush& brush) {
    fill(circle(centre, radius), brush);
}

void Canvas::ring(QPointF centre, double radius, const QBrush& brush, double width) {
    // `radius` is the middle of the band: 10 with width 2 fills from 9 to 11. The path's default
    // odd-even rule leaves the inner circle open.
    QPainterPath path = circle(centre, radius + width / 2);
    path.addPath(circle(centre, radius - width / 2));
    fill(path, brush);
}

void Canvas::glow(QPointF centre, double radius, const QColor& colour, double strength) {
    QRadialGradient light(centre, radius);
    // Squared falloff: halfway out a quarter of the strength is left, and at the rim none, so no
    // edge shows.
    for (int stop = 0; stop <= 8; ++stop)
        light.setColorAt(stop / 8.0, faded(colour, strength * std::pow(1 - stop / 8.0, 2)));
    disc(centre, radius, light);
}

void Canvas::cutOut(const QPainterPath& path, const QBrush& brush) {
    // Five faint copies, shifted up to 1.75 right and 2.75 down, add up to a soft shadow.
    for (int layer = 1; layer <= 5; ++layer)
        fill(path.translated(0.35 * layer, 0.55 * layer), faded(tone(0), 0.07));
    fill(path, brush);
}

void Canvas::sparkle(QPointF centre, double radius, const QColor& colour) {
    // Each side bends towards the centre, its control point, which leaves four thin tips.
    QPainterPath path(centre + polar(radius, 0));
    for (int point = 1; point <= 4; ++point)
        path.quadTo(centre, centre + polar(radius, 90 * point));
    fill(path, colour);
}

void Canvas::stars(int count, double bottom) {
    // `count` is meant for a canvas with right = 80; a square one, with 50, turns 30 into 19.
    // Squaring the size favours small stars.
    for (int star = 0; star < count * right / 80; ++star) {
        const QPointF at = anywhere(0, bottom);
        const double size = dice.between(0, 1);
        disc(at, 0.12 + 0.3 * size * size, faded(tone(4), 0.95 - 0.85 * at.y() / bottom));
    }
}

void Canvas::placed(QPointF origin, double degrees, double scale, const std::function<void()>& paint) {
    painter_.save();
    painter_.translate(origin);
    painter_.rotate(degrees);
    painter_.scale(scale, scale);
    paint();
    painter_.restore();
}

void Canvas::clipped(const QPainterPath& path, const std::function<void()>& paint) {
    // The painter's clipping has jagged edges: paint freely, then put back what lay outside.
    QBrush before(image_.copy());
    // Texture brushes follow the painter's transform; the inverse puts every saved pixel back in
    // its own place, also inside placed().
    before.setTransform(painter_.transform().inverted());
    paint();
    QPainterPath outside = path;
    // With the odd-even rule, the path becomes a hole in this rectangle, which must enclose both
    // path and picture.
    outside.addRect(-400, -400, 800, 800);
    outside.setFillRule(Qt::OddEvenFill);
    fill(outside, before);
}

QPainterPath Canvas::trace(const Profile& profile) const {
    // The line starts and ends 4 units beyond the picture, so strokes and fills show no ends.
    QPainterPath path({left - 4, profile(left - 4)});
    for (double x = left - 3.5; x < right + 4; x += 0.5)
        path.lineTo(x, profile(x));
    return path;
}

QPainterPath Canvas::below(const Profile& profile) const {
    QPainterPath path = trace(profile);
    path.lineTo(right + 4, 150);
    path.lineTo(left - 4, 150);
    return path;
}

Profile Canvas::swell(double level, double height, double wavelength) {
    // The phases are drawn once, here, so the returned profile gives the same height for the same
    // x. The weights add up to 1, which keeps it within `height` of `level`.
    const double first = dice.between(0, 2 * PI);
    const double second = dice.between(0, 2 * PI);
    return [=](double x) {
        const double angle = 2 * PI * x / wavelength;
        return level + height * (0.72 * std::sin(angle + first) + 0.28 * std::sin(1.9 * angle + second));
    };
}

QImage Canvas::finish(int grain) {
    painter_.end();
    // RGB32 rows have no padding, so the buffer can be walked as one run of pixels.
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image_.bits()), image_.sizeInBytes() / sizeof(QRgb))) {
        // One speck shifts all three channels, changing lightness rather than hue. With grain 3, a
        // draw of 5.8 gives 5 - 3 = 2.
        const int speck = int(dice.between(0, 2 * grain + 1)) - grain;
        const auto grained = [speck](int level) { return std::clamp(level + speck, 0, 255); };
        pixel = qRgb(grained(qRed(pixel)), grained(qGreen(pixel)), grained(qBlue(pixel)));
    }
    return image_;
}

QPainterPath polygon(const QPolygonF& points) {
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

QPainterPath ellipse(QPointF centre, double radiusX, double radiusY) {
    QPainterPath path;
    path.addEllipse(centre, radiusX, radiusY);
    return path;
}

QPainterPath circle(QPointF centre, double radius) {
    return ellipse(centre, radius, radius);
}

QPainterPath rounded(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath curve(const QPolygonF& points) {
    QPainterPath path(points.first());
    // Takes 1 + 3n points, at least one: seven make two pieces, and an incomplete last piece is
    // dropped.
    for (qsizetype i = 1; i + 2 < points.size(); i += 3)
        path.cubicTo(points[i], points[i + 1], points[i + 2]);
    return path;
}

QPainterPath symmetric(QPainterPath half) {
    // The mirror image is reversed so that it starts where `half` ends.
    half.connectPath(QTransform::fromScale(-1, 1).map(half).toReversed());
    return half;
}

QPointF polar(double radius, double degrees) {
    // As y points down, angles turn clockwise: 90 degrees is straight down.
    return {radius * std::cos(degrees * PI / 180), radius * std::sin(degrees * PI / 180)};
}

QBrush gradient(QPointF from, QPointF to, const QList<QColor>& colours) {
    QLinearGradient ramp(from, to);
    // Needs at least two colours; three land at 0, 0.5 and 1.
    for (qsizetype stop = 0; stop < colours.size(); ++stop)
        ramp.setColorAt(double(stop) / double(colours.size() - 1), colours[stop]);
    return ramp;
}

QBrush downwards(double top, double bottom, const QList<QColor>& colours) {
    return gradient({0, top}, {0, bottom}, colours);
}

} // namespace tessarune::demo
