/*
 * Loads and saves the look of the standby screen in the device's configuration store. Reading
 * starts from the defaults of the struct and lets each usable stored value replace its own field,
 * through overloads chosen by the field's type. Writing puts all the fields under their keys in a
 * single call.
 */
#include "controllers/StandbyLook.h"

#include "controllers/LocalStores.h"
#include "platform/stores/Stores.h"

#include <algorithm>
#include <cmath>

namespace tessarune {
namespace {

constexpr char POSITION[] = "inactive_position";
constexpr char OVERLAY_COLOR[] = "inactive_cp_bg";
constexpr char TEXT_COLOR[] = "inactive_cp_font";
constexpr char OVERLAY_OPACITY[] = "inactive_alpha_color";
constexpr char SHOWS_DATE[] = "inactive_date_en";
constexpr char SHOWS_TIME[] = "inactive_heure_en";
constexpr char SHOWS_TITLE[] = "inactive_titre_en";
constexpr char PICTURE_FOLDER[] = "perso_bg_folder";

// Text that is no number leaves the default alone. The test must precede the clamp, which would
// let NaN through; a stored 1.4 becomes 1.0.
void take(const Value& stored, double& share) {
    if (!std::isnan(stored.toReal()))
        share = std::clamp(stored.toReal(), 0.0, 1.0);
}

// The mask keeps the low 24 bits, so 0x1FF8800 is read as 0xFF8800.
void take(const Value& stored, quint32& color) {
    if (!std::isnan(stored.toReal()))
        color = stored.toInt() & 0xFFFFFF;
}

void take(const Value& stored, bool& flag) {
    if (!stored.isNone())
        flag = stored.isTruthy();
}

} // namespace

// The position stands for the whole look, since `write` stores it with the rest.
bool StandbyLook::isStored(Stores& stores) {
    return stores.open(LocalStores::CONFIG).contains(POSITION);
}

StandbyLook StandbyLook::read(Stores& stores) {
    const Store& store = stores.open(LocalStores::CONFIG);
    // The folder is read outside the check below, so it counts even when no position is stored.
    StandbyLook look{.pictureFolder = store.value(PICTURE_FOLDER).toText()};
    if (isStored(stores)) {
        take(store.value(POSITION), look.position);
        take(store.value(OVERLAY_COLOR), look.overlayColor);
        take(store.value(TEXT_COLOR), look.textColor);
        take(store.value(OVERLAY_OPACITY), look.overlayOpacity);
        take(store.value(SHOWS_DATE), look.showsDate);
        take(store.value(SHOWS_TIME), look.showsTime);
        take(store.value(SHOWS_TITLE), look.showsTitle);
    }
    return look;
}

void StandbyLook::write(Stores& stores) const {
    stores.open(LocalStores::CONFIG)
        .set({{POSITION, position},
              {OVERLAY_COLOR, static_cast<int>(overlayColor)},
              {TEXT_COLOR, static_cast<int>(textColor)},
              {OVERLAY_OPACITY, overlayOpacity},
              {SHOWS_DATE, showsDate},
              {SHOWS_TIME, showsTime},
              {SHOWS_TITLE, showsTitle},
              {PICTURE_FOLDER, pictureFolder.isEmpty() ? Value() : Value(pictureFolder)}});
}

} // namespace tessarune
