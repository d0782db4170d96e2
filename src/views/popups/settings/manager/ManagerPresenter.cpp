/*
 * Guards the feature rights with a PIN and saves them as the manager ticks them. The keypad
 * collects an entry, which either clears the PIN, sets the first one or is compared with the
 * stored one. Admission copies the stored rights into boxes_, and the toggles work on that copy
 * alone. Confirming writes the copy back, and the save event then either restarts the application
 * or ends the section.
 */
#include "views/popups/settings/manager/ManagerPresenter.h"

#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "models/AdminParamsItem.h"
#include "platform/Platform.h"
#include "platform/clock/Clock.h"
#include "platform/settings/ResetKey.h"
#include "platform/settings/Settings.h"

#include <QMetaEnum>

#include <algorithm>

namespace tessarune {
namespace {

using enum AdminParamsItem::Right;
using Right = AdminParamsItem::Right;

constexpr int LONGEST_PIN = 8;

/// What the "all" box stands for. The settings have a box apart; the remaining rights are the service's to give.
constexpr Right FEATURES[] = {radio_genres_en,   favoris_en,      player_en,      mode_basic_amb_en,
                              mode_basic_sug_en, mode_grid_en,    mode_web_en,    mode_basic_ruzizi_en,
                              msg_fix_en,        msg_annonces_en, vol_manager_en, recherche_en};

// Both the copy to edit and the reference for finding changes come from here, so the two maps have
// the same keys and can be compared directly.
QMap<int, bool> boxesOf(const AdminParamsItem& params) {
    QMap<int, bool> boxes{{basic_params_en, params.has(basic_params_en)}};
    for (const Right right : FEATURES)
        boxes[right] = params.has(right);
    return boxes;
}

} // namespace

ManagerPresenter::ManagerPresenter(Presenter* window) : Presenter(window) {
    listen(RadioEvents::ADMIN_PARAMS_SAVED, &ManagerPresenter::handler_admin_param_saved);
}

// The keypad

bool ManagerPresenter::hasPin() const {
    return !core().adminParams->padpass.isEmpty();
}

void ManagerPresenter::addDigit(const QString& key) {
    // Digits past the eighth are dropped: "12345678" followed by "9" stays "12345678".
    change(entry_, (entry_ + key).left(LONGEST_PIN), &ManagerPresenter::keypadChanged);
}

void ManagerPresenter::ev_clic_del() {
    entry_.chop(1);
    emit keypadChanged();
}

void ManagerPresenter::ev_clic_pass_valide() {
    // Takes the entry and empties the field in one step, so the keypad starts afresh whatever the
    // outcome.
    const QString entry = std::exchange(entry_, {});
    // Tested before the stored PIN, so that a reset works whether or not a PIN is set. It clears
    // the PIN without admitting; the next entry then sets a new one.
    if (isResetCode(entry)) {
        savePin({});
        alert(qtTrId("params_password_clear"));
    } else if (!hasPin()) {
        savePin(entry);
        admit();
    } else if (entry == core().adminParams->padpass) {
        admit();
    } else {
        alert(qtTrId("params_wrong_password"));
    }
    emit keypadChanged();
}

bool ManagerPresenter::isResetCode(const QString& entry) const {
    const std::optional<ResetKey> key = ResetKey::read(platform().settings.resetKey);
    // Without a readable key no entry counts as a reset code. The code depends on the clock's
    // current date.
    return key && entry == key->codeOn(clock().now().date());
}

void ManagerPresenter::savePin(const QString& pin) {
    core().adminParams->padpass = pin;
    core().adminParamsSave();
}

void ManagerPresenter::admit() {
    // Reloads the boxes from the stored rights at each admission, which discards ticks left
    // unsaved from an earlier visit.
    change(boxes_, boxesOf(*core().adminParams), &ManagerPresenter::rightsChanged);
    emit admitted();
}

// The rights

QVariantMap ManagerPresenter::rights() const {
    QVariantMap named;
    for (const auto [right, ticked] : boxes_.asKeyValueRange())
        named.insert(QMetaEnum::fromType<Right>().valueToKey(right), ticked);
    return named;
}

bool ManagerPresenter::all() const {
    // A right missing from boxes_ reads as false, so this is false until the first admission has
    // filled the map.
    return std::ranges::all_of(FEATURES, [this](Right right) { return boxes_.value(right); });
}

void ManagerPresenter::toggle(const QString& right) {
    // An unknown name becomes -1 in keyToValue() and finds no box, so nothing is toggled or added.
    const auto box = boxes_.find(QMetaEnum::fromType<Right>().keyToValue(qPrintable(right)));
    if (box != boxes_.end())
        *box = !*box;
    emit rightsChanged();
}

void ManagerPresenter::ev_change_cb_all() {
    // One unticked feature is enough for this to tick them all; only when all are ticked does it
    // clear them. The box of the settings keeps its state.
    const bool ticked = !all();
    for (const Right right : FEATURES)
        boxes_[right] = ticked;
    emit rightsChanged();
}

void ManagerPresenter::ev_clic_admin_valide() {
    // A second tap would find nothing changed, and call off the restart that the first has asked for.
    if (core().isPending(this))
        return;
    // Compares the result, not the taps: a box ticked and unticked again needs no restart. The
    // stored rights change only in saveRights(), so declining the question leaves them as they
    // were.
    if (boxes_ == boxesOf(*core().adminParams))
        saveRights(false);
    else
        confirm(qtTrId("params_confirm_restart"), [this] { saveRights(true); });
}

void ManagerPresenter::saveRights(bool needReboot) {
    // Set before the save is requested, because handler_admin_param_saved() reads it to choose
    // between restart and finish.
    needReboot_ = needReboot;
    for (const auto [right, ticked] : boxes_.asKeyValueRange())
        core().adminParams->set(static_cast<Right>(right), ticked);
    core().adminParamsSave(this);
}

void ManagerPresenter::handler_admin_param_saved() {
    if (needReboot_)
        core().airApplicationReboot();
    else
        emit finished();
}

} // namespace tessarune
