/*
 * Switches the interface's language, keeps the choice in the local configuration store, and
 * rebuilds the weekday lists, whose labels are translated text.
 */
#include "controllers/core/Language.h"

#include "controllers/LocalStores.h"
#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "platform/Platform.h"
#include "platform/stores/Stores.h"
#include "platform/texts/Texts.h"

namespace tessarune {

void Language::choose(const QString& locale) {
    platform_.texts.setLocale(locale);
    // Saves the locale as the texts report it after the switch, not the argument.
    platform_.stores.open(LocalStores::CONFIG).set("locale", platform_.texts.locale());
    relabel();
}

// Unlike choose, this does not dispatch LANGUE_CHANGED.
void Language::restore() {
    platform_.texts.setLocale(platform_.stores.open(LocalStores::CONFIG).value("locale").toText());
    relabelDays();
}

void Language::relabel() {
    relabelDays();
    core_.dispatch(RadioEvents::LANGUE_CHANGED);
}

void Language::relabelDays() {
    core_.ac_days = weekdayPicks();
    core_.ac_days2 = weekdayPicks(EveryDay::Offered);
}

} // namespace tessarune
