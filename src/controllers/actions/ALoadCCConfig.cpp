/*
 * Logs an account in with the configuration that the service returns. examine() turns away an
 * empty result or an inactive account with LOGIN_ERROR; otherwise logIn() installs the account's
 * records and fillRadios() its radio lists. CONFIG_LOADED comes last, so its listeners find both
 * in place.
 */
#include "controllers/actions/ALoadCCConfig.h"

#include "controllers/LocalStores.h"
#include "events/RadioEvents.h"
#include "helpers/Mysql.h"
#include "helpers/Tools.h"
#include "models/AdminParamsItem.h"
#include "models/CCConfig.h"
#include "models/Radio.h"
#include "models/RecordLists.h"
#include "platform/Platform.h"
#include "platform/alerts/Alerts.h"
#include "platform/console/Console.h"
#include "platform/stores/Stores.h"

namespace tessarune {

ALoadCCConfig::ALoadCCConfig(ActionContext context, const Record& request) : Action(context) {
    call("loadCCConfig", {request}, [this](const Record& answer) { examine(answer["result"].toRecord()); },
         {.refused = [this] { announce(RadioEvents::LOGIN_ERROR); }});
}

void ALoadCCConfig::examine(const Record& result) {
    // Tested first, since an empty record has neither a language nor an "actif" field to go by. No
    // alert is shown from here.
    if (result.isEmpty()) {
        announce(RadioEvents::LOGIN_ERROR);
        return;
    }
    // Before the account is examined, so that even a refusal is worded in its language.
    if (LocalStores::isFirstRun(platform().stores))
        core().setLangue(Tools::langue2vers4(result["CCC_PLAYER_LANGUE"].toText()));

    if (!Mysql::decBoolean(result["actif"])) {
        platform().alerts.show(qtTrId("login_err_forget_pass"));
        announce(RadioEvents::LOGIN_ERROR);
        return;
    }
    logIn(result);
    fillRadios(result["radios_activity"]);
    announce(RadioEvents::CONFIG_LOADED);
}

void ALoadCCConfig::logIn(const Record& result) {
    core().adminParams = std::make_shared<AdminParamsItem>(result);
    // Replaced before account() is first used below, so that the access levels and settings are
    // those of the account logging in, not of a former one.
    core().cconfig = std::make_shared<CCConfig>(result, &services().configOwner);
    account().ar_niv_acces = result["ar_niv_acces"].toList();
    platform().stores.open(LocalStores::CONFIG).set("ask_update", account().ask_update);
    core().isUserLogged = true;
    core().startInactiveMode();
    platform().console.setLogFileEnabled(account().debug_local_en);
}

void ALoadCCConfig::fillRadios(const Value& records) {
    SharedList<Radio> suggestions;
    SharedList<Radio> genres;
    // Radios of TYPE_RADIO_TQ become suggestions and the others genres. Each list keeps the order
    // of the answer.
    for (const Shared<Radio>& radio : readRecords<Radio>(records))
        (radio->type == Radio::TYPE_RADIO_TQ ? suggestions : genres).append(radio);

    core().listRadiosForActivity.assign(suggestions);
    // Asked for once the new suggestions are in the core, and before the genres are replaced.
    core().listSuggestionsHourly.assign(core().getListSuggestionForNow());
    core().listRadiosGenre.assign(genres);
}

} // namespace tessarune
