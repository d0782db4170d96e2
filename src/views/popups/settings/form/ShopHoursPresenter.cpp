/*
 * Turns the account's opening and closing times into four list rows and its time signals into a
 * string of flags. The window edits these copies; problem() tells whether the times can be saved,
 * and openingHours() and getTops() give the texts to store.
 */
#include "views/popups/settings/form/ShopHoursPresenter.h"

#include "controllers/RadioCore.h"
#include "models/CCConfig.h"
#include "skins/choices/Choice.h"
#include "views/base/Labels.h"

namespace tessarune {
namespace {

constexpr int HOURS = 24, MINUTES = 60;

int rowAmong(int count, int value) {
    // A value outside the list counts as no choice: of 24 hours, 23 stays 23, while 24 and -1
    // become Choice::Nothing.
    return value >= 0 && value < count ? value : Choice::Nothing;
}

} // namespace

ShopHoursPresenter::ShopHoursPresenter(Presenter* window) : Presenter(window) {
    const CCConfig& config = core().account();
    openingHour_ = rowAmong(HOURS, config.getHoraireIndex(true, true));
    openingMinute_ = rowAmong(MINUTES, config.getHoraireIndex(false, true));
    closingHour_ = rowAmong(HOURS, config.getHoraireIndex(true, false));
    closingMinute_ = rowAmong(MINUTES, config.getHoraireIndex(false, false));
    // Builds exactly 24 characters, the one at index 8 standing for hour 8; toggleTop() relies on
    // that, so its hour must lie between 0 and 23.
    for (int hour = 0; hour < HOURS; ++hour)
        tops_ += config.hour(hour) ? '1' : '0';
}

QStringList ShopHoursPresenter::hourLabels() const {
    return labelsOf(core().ac_hours);
}

QStringList ShopHoursPresenter::minuteLabels() const {
    return labelsOf(core().ac_mins);
}

QString ShopHoursPresenter::problem() const {
    const QList<int> opening{openingHour_, openingMinute_}, closing{closingHour_, closingMinute_};
    // Missing times are reported before unlisted ones, and opening before closing within each
    // kind, so only the first problem found is returned.
    if (opening.contains(Choice::Nothing))
        return qtTrId("params_err_horaire_ouverture");
    if (closing.contains(Choice::Nothing))
        return qtTrId("params_err_horaire_fermeture");
    if (opening.contains(Choice::Unlisted))
        return qtTrId("params_err_horaire_ouverture2");
    if (closing.contains(Choice::Unlisted))
        return qtTrId("params_err_horaire_fermeture2");
    return {};
}

QString ShopHoursPresenter::openingHours() const {
    // Rows 8, 30, 19 and 0 give "08:30,19:00". Call it only once problem() is empty, since the
    // special choices are not times.
    return QString::asprintf("%02d:%02d,%02d:%02d", openingHour_, openingMinute_, closingHour_, closingMinute_);
}

void ShopHoursPresenter::toggleTop(int hour) {
    tops_[hour] = tops_[hour] == '1' ? '0' : '1';
    emit topsChanged();
}

} // namespace tessarune
