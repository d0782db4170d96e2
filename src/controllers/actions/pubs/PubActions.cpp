#include "controllers/actions/pubs/PubActions.h"

#include "controllers/actions/Bookkeeping.h"
#include "events/RadioEvents.h"
#include "helpers/Mysql.h"
#include "models/CCConfig.h"
#include "models/CCPubs.h"
#include "models/RecordLists.h"

namespace tessarune {

AUpdateCCPubsNbr::AUpdateCCPubsNbr(ActionContext context, const Shared<CCPubItem>& slot) : Action(context) {
    call("updateCCPubsNbr", {slot->id, slot->nbr, Mysql::encBoolean(slot->enabled)},
         [this](const Record&) { announce(RadioEvents::CC_PUBS_NBR_UPDATED); });
}

ALoadMediasForBL::ALoadMediasForBL(ActionContext context, const Shared<CCPubItem>& slot) : Action(context) {
    call("loadMediasForBL", {slot->object()}, [this](const Record& answer) {
        const SharedList<MediaMP3> folder = readRecords<MediaMP3>(answer["result"]);
        for (const auto& media : folder)
            media->blacklist = account().getBlacklistFor(media->id);
        account().blacklistFullList.assign(folder);
        announce(RadioEvents::MEDIAS_FOR_BL_LOADED, folder, caller());
    });
}

APubPeriodSave::APubPeriodSave(ActionContext context, const Shared<CCPubsPeriodsItem>& period) : Action(context) {
    call("pubPeriodSave", {period->object()}, [this, period, sent = SentRecord(period)](const Record& answer) {
        if (sent.takeNewId(answer["last_id"]))
            held(core().cc_pubs)->list_periods.append(period);
        announce(RadioEvents::CC_PUB_PERIOD_SAVED, period);
    });
}

ADeletePubPeriod::ADeletePubPeriod(ActionContext context, const Shared<CCPubsPeriodsItem>& period) : Action(context) {
    call("deleteCCPubPeriod", {period->object()}, [this, period](const Record&) {
        removeRecord(held(core().cc_pubs)->list_periods, period);
        announce(RadioEvents::CC_PUB_PERIOD_DELETED, period);
    });
}

} // namespace tessarune
