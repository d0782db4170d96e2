#pragma once

#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QStringList>

/// The vector icons and pictures of `assets/`, by name. Main thread only.
namespace tessarune::drawings {

QStringList iconNames();
QStringList pictureNames();

/// The size in which the drawing is laid out; empty for an unknown name, which also warns, once.
QSizeF viewBox(const QString& name);

/// The drawing stretched over `pixels`; null for an unknown name. A valid `color` replaces the colour of its pen;
/// what has colours of its own (a flag, the logo's tile) keeps them.
QImage render(const QString& name, const QSize& pixels, const QColor& color = {});

} // namespace tessarune::drawings
