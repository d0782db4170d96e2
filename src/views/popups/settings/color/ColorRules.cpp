/*
 * Pure calculations for the colour picker, without any state: the colour at a point of the
 * spectrum, the conversion to and from hexadecimal text, and the place of the pop-up.
 */
#include "views/popups/settings/color/ColorRules.h"

#include <QRegularExpression>

#include <algorithm>

namespace tessarune::ColorRules {

QColor spectrumAt(QPointF point, QSizeF shown) {
    constexpr int WIDTH = 600, HEIGHT = 388;
    const int x = std::clamp(static_cast<int>(point.x() * WIDTH / shown.width()), 0, WIDTH - 1);
    const int y = std::clamp(static_cast<int>(point.y() * HEIGHT / shown.height()), 0, HEIGHT - 1);
    // Hue is divided by the full width, so it stays below 1, which would be red again. Lightness
    // is divided by 387, so that the last row is truly black.
    return QColor::fromHslF(float(x) / WIDTH, 1, 1 - float(y) / (HEIGHT - 1)).rgb();
}

QString hexOf(const QColor& color) {
    // The mask drops the alpha byte, which would otherwise lead the text.
    return QString::number(color.rgb() & RGB_MASK, 16).toUpper();
}

QColor colorOfHex(const QString& text) {
    static const QRegularExpression LEADING_DIGITS("^[0-9A-Fa-f]{0,6}");
    // "12G456" is cut to "12" and gives 000012. The pattern also matches nothing at all, and the
    // empty capture converts to 0.
    return QRgb(LEADING_DIGITS.match(text).captured().toUInt(nullptr, 16));
}

QPointF popUpPlace(const QRectF& swatch, QSizeF popUp, QSizeF window) {
    constexpr qreal LEAST_ROOM_ABOVE = 220;
    const qreal y = swatch.top() < LEAST_ROOM_ABOVE ? swatch.bottom() : swatch.top() - popUp.height();
    // A swatch at 220 with a pop-up 300 high gives -80, which is raised to 0. A swatch at 700 in a
    // window 800 wide moves a pop-up 250 wide left to 550.
    return {std::min(swatch.left(), window.width() - popUp.width()), std::max(y, 0.0)};
}

} // namespace tessarune::ColorRules
