#include "controllers/actions/volumes/VolumeActions.h"

#include "controllers/actions/Bookkeeping.h"
#include "events/RadioEvents.h"
#include "models/CCVols.h"

namespace tessarune {

ASaveCCVolGroup::ASaveCCVolGroup(ActionContext context, const Shared<CCVolGroupeItem>& group) : Action(context) {
    call("saveCCVolGroup", {group->object(), 0}, [this, group, sent = SentRecord(group)](const Record& answer) {
        if (sent.takeNewId(answer["last_id"]))
            held(core().cc_vols)->lst_groupes.append(group);
        core().updateMasterVolume();
        announce(RadioEvents::CC_VOL_GROUP_SAVED, group);
    });
}

ADelCCVolsGroup::ADelCCVolsGroup(ActionContext context, const Shared<CCVolGroupeItem>& group) : Action(context) {
    call("delCCVolGroup", {group->object()}, [this, group](const Record&) {
        removeRecord(held(core().cc_vols)->lst_groupes, group);
        core().updateMasterVolume();
        announce(RadioEvents::CC_VOL_GROUP_DELETED, group);
    });
}

ASaveCCVolsNew::ASaveCCVolsNew(ActionContext context, const Shared<CCVolumeItem>& point) : Action(context) {
    call("saveCCVolNew", {point->object()}, [this, point, sent = SentRecord(point)](const Record& answer) {
        if (sent.takeNewId(answer["last_id"])) {
            const auto schedule = held(core().cc_vols);
            schedule->listItems.append(point);
            schedule->listItemsSort();
        }
        core().updateMasterVolume();
        announce(RadioEvents::CC_VOL_NEW_SAVED, point);
    });
}

ADelCCVol::ADelCCVol(ActionContext context, const Shared<CCVolumeItem>& point) : Action(context) {
    call("delCCVol", {point->id}, [this, point](const Record&) {
        const auto schedule = held(core().cc_vols);
        removeRecord(schedule->listItems, point);
        schedule->listItemsSort();
        core().updateMasterVolume();
        announce(RadioEvents::CC_VOL_DELETED, point);
    });
}

ADupliqueVolume::ADupliqueVolume(ActionContext context, const Record& request) : Action(context) {
    call("dupliqueVolume", {request}, [this](const Record& answer) {
        loadCollection(core().cc_vols, answer);
        announce(RadioEvents::VOLS_DUPLIQUED);
    });
}

} // namespace tessarune
