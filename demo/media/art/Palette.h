#pragma once

#include <QColor>

#include <array>
#include <span>

namespace tessarune::demo {

/// Five tones from the darkest to the lightest, which blend well with their neighbours, and one contrasting accent.
struct Palette {
    const char* name;
    std::array<QRgb, 5> tones;
    QRgb accent;
    bool natural; ///< Could be the colours of a sky.
};

std::span<const Palette> palettes();

QColor blend(const QColor& from, const QColor& to, double share);
QColor faded(QColor colour, double opacity);

} // namespace tessarune::demo
