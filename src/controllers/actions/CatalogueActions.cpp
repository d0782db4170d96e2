/*
 * Sends one catalogue request per action and announces the outcome when the answer is accepted.
 * None of them sets a handler for a refusal or a loss, so in those cases no event follows.
 */
#include "controllers/actions/CatalogueActions.h"

#include "events/RadioEvents.h"
#include "models/CCConfig.h"
#include "models/Radio.h"

namespace tessarune {

AGetInfosRadio::AGetInfosRadio(ActionContext context, const Shared<Radio>& radio) : Action(context) {
    call("getInfosRadio", {radio->object(), Record{{"activity", account().activity}}},
         [this](const Record& answer) { announce(RadioEvents::GET_INFOS_RADIO_RESULT, answer["result"]); });
}

AUpdateFavoris::AUpdateFavoris(ActionContext context, const Shared<CCFavorisItem>& favourite) : Action(context) {
    // The handler shares the record that was sent, so it lives until the answer and the event
    // carries that same object.
    call("updateFavoris", {favourite->object()},
         [this, favourite](const Record&) { announce(RadioEvents::FAVORIS_UPDATED, favourite); });
}

AUpdateBlacklist::AUpdateBlacklist(ActionContext context, const Shared<CCBlacklistItem>& entry) : Action(context) {
    call("updateBlacklist", {entry->object()},
         [this, entry](const Record&) { announce(RadioEvents::BLACKLIST_UPDATED, entry); });
}

} // namespace tessarune
