/*
 * Holds the fixed table of colour palettes and two helpers that derive new colours from existing
 * ones, by mixing two or by setting an opacity.
 */
#include "art/Palette.h"

#include <algorithm>
#include <cmath>

namespace tessarune::demo {

std::span<const Palette> palettes() {
    // Static storage keeps the returned span valid after the call. The values have no alpha byte:
    // QColor's QRgb constructor ignores that and gives an opaque colour, whereas QColor::fromRgba
    // would make them transparent.
    static constexpr Palette PALETTES[] = {
        {"dusk", {0x1B1035, 0x55226E, 0xC2407A, 0xFF8A62, 0xFFE3B0}, 0xFFC145, true},
        {"lagoon", {0x06283D, 0x0B5D73, 0x1FA5A0, 0x9BE3C8, 0xFDF6DC}, 0xFF8A5B, true},
        {"ember", {0x2A1014, 0x7A2324, 0xD5512B, 0xF7A244, 0xFFEBC0}, 0x1F8A8A, true},
        {"midnight", {0x080D26, 0x182A5E, 0x3557A8, 0x86A9E2, 0xEEF2FF}, 0xFFC857, true},
        {"rose", {0x35142F, 0x7D2E55, 0xD85F7B, 0xF8ABA0, 0xFFF0E0}, 0xFFC76B, true},
        {"forest", {0x0C2623, 0x1C4F43, 0x4B8B66, 0xB1CD92, 0xF8F2D2}, 0xF2A541, true},
        {"neon", {0x0D0426, 0x34127A, 0x9427C9, 0xFF5FA8, 0xFFE0EC}, 0x3EE6F0, true},
        {"clay", {0x33201C, 0x7F4232, 0xC9714B, 0xEBB283, 0xFBEED9}, 0x37706A, true},
        {"ocean", {0x061A40, 0x0A3D91, 0x1C82DE, 0x7FD3F7, 0xF0FBFF}, 0xFFD23F, true},
        {"retro", {0x16283C, 0x1B6570, 0xE4572E, 0xF5A91F, 0xF9EDD2}, 0x8CC7B0, false},
        {"lavender", {0x1F1B45, 0x4B3F8F, 0x8F7AD0, 0xE6B8DF, 0xFFF1E6}, 0xFFB86B, true},
        {"gold", {0x14110E, 0x3A2C1C, 0x9A6F28, 0xE6B44E, 0xFFF0C4}, 0xE2593B, false},
        {"glacier", {0x10243A, 0x2D5878, 0x5F9BB8, 0xB5DBE3, 0xF6FBF9}, 0xF2705B, true},
        {"wine", {0x1E0710, 0x5C0F26, 0xB3203C, 0xF27355, 0xFFE6C8}, 0xFFC145, true},
        {"citrus", {0x0D2F2A, 0x1F6F4E, 0x6DB84A, 0xF2E35A, 0xFFFBE0}, 0xFA7921, false},
        {"dawn", {0x1C2547, 0x46548C, 0xB07CA3, 0xF9B69B, 0xFFF3D6}, 0xFF7A5C, true},
        {"coffee", {0x21140F, 0x52321F, 0x9E663A, 0xDEAE76, 0xF9EEDB}, 0xD04A2E, false},
    };
    return PALETTES;
}

// Mixes each channel linearly, so a share of 0.28 moves 28 percent of the way to `to`. Shares
// outside 0 to 1 are clamped, and the result is opaque whatever alpha the inputs had.
QColor blend(const QColor& from, const QColor& to, double share) {
    const auto t = float(std::clamp(share, 0.0, 1.0));
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), t), std::lerp(from.greenF(), to.greenF(), t),
                            std::lerp(from.blueF(), to.blueF(), t));
}

// Replaces the alpha rather than multiplying it, so a transparent colour can be made visible
// again. The caller's colour is untouched, as this works on a copy.
QColor faded(QColor colour, double opacity) {
    colour.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return colour;
}

} // namespace tessarune::demo
