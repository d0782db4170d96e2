/*
 * Moves the standby look between its struct and the device's store. Reading starts from the
 * defaults and replaces only what the store holds in a usable form.
 */
#include "views/standby/StandbyLook.h"

#include "platform/stores/Store.h"

#include <algorithm>
#include <cmath>

namespace tessarune {

StandbyLook StandbyLook::readFrom(const Store& config) {
    StandbyLook look;
    // The position stands for the whole look: without it the other keys are ignored, even if
    // present.
    if (!config.contains("inactive_position"))
        return look;

    // NaN keeps the default, since clamp would let it through; 1.7 becomes 1.0.
    const auto readShare = [&](const char* key, double& share) {
        if (const double stored = config.value(key).toReal(); !std::isnan(stored))
            share = std::clamp(stored, 0.0, 1.0);
    };
    const auto readColor = [&](const char* key, QColor& color) {
        if (config.contains(key))
            color = QColor::fromRgb(config.value(key).toInt());
    };
    const auto readSwitch = [&](const char* key, bool& on) {
        if (config.contains(key))
            on = config.value(key).isTruthy();
    };
    readShare("inactive_position", look.position);
    readColor("inactive_cp_bg", look.color_bg);
    readShare("inactive_alpha_color", look.alpha_color);
    readColor("inactive_cp_font", look.color_font);
    readSwitch("inactive_date_en", look.show_grp_date);
    readSwitch("inactive_heure_en", look.show_grp_heure);
    readSwitch("inactive_titre_en", look.show_grp_titre);
    return look;
}

void StandbyLook::writeTo(Store& config) const {
    // Drops the opaque alpha byte, so that the value fits a positive int: white is stored as
    // 16777215, and fromRgb makes it opaque again.
    const auto rgb = [](const QColor& color) { return static_cast<int>(color.rgb() & RGB_MASK); };
    config.set({{"inactive_position", position},
                {"inactive_cp_bg", rgb(color_bg)},
                {"inactive_cp_font", rgb(color_font)},
                {"inactive_alpha_color", alpha_color},
                {"inactive_date_en", show_grp_date},
                {"inactive_heure_en", show_grp_heure},
                {"inactive_titre_en", show_grp_titre}});
}

} // namespace tessarune
