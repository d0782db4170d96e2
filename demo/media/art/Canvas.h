#pragma once

#include "Dice.h"
#include "art/Palette.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <numbers>

namespace tessarune::demo {

inline constexpr double PI = std::numbers::pi;

/// A height for each x.
using Profile = std::function<double(double)>;

/// What a motif is painted on. Whatever the picture's size, y runs from 0 at the top to 100 at the bottom and x is 0 in
/// the middle, so one motif fills a square cover as well as a wide tile.
class Canvas {
public:
    Canvas(QSize size, const Palette& palette, int seed);

    Dice dice;
    const double right;
    const double left;

    /// The palette as a ramp, from 0 (darkest) to 4 (lightest).
    QColor tone(double position) const;
    QColor accent() const { return palette_.accent; }
    /// The four lighter tones and the accent, round and round.
    QColor ink(int index) const { return index % 5 == 4 ? accent() : tone(1 + index % 5); }
    QPointF anywhere(double top = 0, double bottom = 100) {
        return {dice.between(left, right), dice.between(top, bottom)};
    }

    void cover(const QBrush& brush);
    void fill(const QPainterPath& path, const QBrush& brush);
    void stroke(const QPainterPath& path, const QBrush& brush, double width);
    void line(QPointF from, QPointF to, const QBrush& brush, double width);
    void box(const QRectF& rect, const QBrush& brush, double radius = 0);
    void disc(QPointF centre, double radius, const QBrush& brush);
    void ring(QPointF centre, double radius, const QBrush& brush, double width);
    void glow(QPointF centre, double radius, const QColor& colour, double strength);
    /// Fills `path` as if cut from paper and laid on the picture.
    void cutOut(const QPainterPath& path, const QBrush& brush);
    /// A four-pointed twinkle.
    void sparkle(QPointF centre, double radius, const QColor& colour);
    void stars(int count, double bottom);

    /// Runs `paint` with the origin at `origin`, turned clockwise by `degrees` and enlarged by `scale`.
    void placed(QPointF origin, double degrees, double scale, const std::function<void()>& paint);
    void clipped(const QPainterPath& path, const std::function<void()>& paint);

    /// The line of a profile across the picture, and all that lies under it.
    QPainterPath trace(const Profile& profile) const;
    QPainterPath below(const Profile& profile) const;
    /// A smooth random profile around `level`.
    Profile swell(double level, double height, double wavelength);

    /// The picture, with the fine grain of a print.
    QImage finish(int grain);

private:
    const Palette& palette_;
    QImage image_;
    QPainter painter_;
};

QPainterPath polygon(const QPolygonF& points);
QPainterPath ellipse(QPointF centre, double radiusX, double radiusY);
QPainterPath circle(QPointF centre, double radius);
QPainterPath rounded(const QRectF& rect, double radius);
/// A curve through `points`: the start, then two control points and an end for each piece.
QPainterPath curve(const QPolygonF& points);
/// `half`, which starts and ends on x = 0, joined to its mirror image.
QPainterPath symmetric(QPainterPath half);
QPointF polar(double radius, double degrees);

/// Evenly spaced colours from one point to another.
QBrush gradient(QPointF from, QPointF to, const QList<QColor>& colours);
QBrush downwards(double top, double bottom, const QList<QColor>& colours);

} // namespace tessarune::demo
