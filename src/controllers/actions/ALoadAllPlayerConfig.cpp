/*
 * Reloads the player's collections from a single answer and logs how long the service took. The
 * collections are replaced one after the other, with events in between, so a listener to an early
 * event can still find former contents in those that come later.
 */
#include "controllers/actions/ALoadAllPlayerConfig.h"

#include "controllers/actions/Bookkeeping.h"
#include "events/RadioEvents.h"
#include "models/AmbianceItem.h"
#include "models/CCConfig.h"
#include "models/CCModels.h"
#include "models/CCMsgs.h"
#include "models/CCPubs.h"
#include "models/CCVols.h"
#include "models/Radio.h"
#include "models/RecordLists.h"
#include "platform/Platform.h"
#include "platform/clock/Clock.h"
#include "platform/console/LogChannel.h"

namespace tessarune {
namespace {

constexpr LogChannel LOG("SERVICES");

} // namespace

ALoadAllPlayerConfig::ALoadAllPlayerConfig(ActionContext context) : Action(context) {
    const Record request{{"clientid", account().clientid}, {"activity", account().activity}, {"ccc_id", account().id}};
    // The starting time is captured when the lambda is made, before the call leaves. The same
    // lambda serves an accepted and a refused answer; the difference is logged in seconds, so 1500
    // ms reads 1.5.
    const auto logTimeTaken = [&clock = platform().clock, asked = platform().clock.elapsed()] {
        const std::chrono::duration<double> taken = clock.elapsed() - asked;
        LOG.warn("LoadAllConfig elapsed : " + QString::number(taken.count()));
    };
    const auto accepted = [this, logTimeTaken](const Record& answer) {
        logTimeTaken();
        // The time is logged first, so it leaves out the work of replacing the collections.
        replaceCollections(answer);
    };
    call("loadAllPlayerConfig", {request}, accepted, {.refused = logTimeTaken});
}

void ALoadAllPlayerConfig::replaceCollections(const Record& answer) {
    core().listRuZizis.assign(readRecords<Radio>(answer["lst_ruzizi"]));
    announce(RadioEvents::LIST_RUZIZI_RESULT, SharedList<Radio>(core().listRuZizis.items()));
    core().listAmbiances.assign(readRecords<AmbianceItem>(answer["lst_ambiances"]));
    announce(RadioEvents::LIST_AMBIANCES_RESULT);
    // This collection must already exist, whereas loadCollection() below first makes one where the
    // pointer is null.
    core().cc_models->load(answer);
    announce(RadioEvents::CC_MODELS_LOADED);

    loadCollection(core().cc_vols, answer);
    loadCollection(core().cc_msgs, answer);
    loadCollection(core().cc_pubs, answer);
    announce(RadioEvents::LOAD_ALL_PLAYER_CONFIG_RESULT);
}

} // namespace tessarune
