#pragma once

#include <QColor>
#include <QRectF>

/// The rules of the colour picker.
namespace tessarune::ColorRules {

/// The spectrum's pixel at a point of it, when it is shown in that size. Hues run from left to right, and from white
/// at the top to black at the bottom.
QColor spectrumAt(QPointF point, QSizeF shown);

/// Upper case, without a prefix and without leading zeros.
QString hexOf(const QColor& color);
/// Of the text's leading hexadecimal digits, six at most; black when there is none.
QColor colorOfHex(const QString& text);

/// The top left corner of the pop-up: under a swatch near the top of the window and else above it, and never beyond
/// the window's edges.
QPointF popUpPlace(const QRectF& swatch, QSizeF popUp, QSizeF window);

} // namespace tessarune::ColorRules
