/*
 * A form's draft is checked, written into the one group object this window owns, and sent to be
 * saved. The saved event is matched by that same pointer; it then opens the editor on the group
 * and closes this window.
 */
#include "views/popups/volumes/PopVolumesGroupAddPresenter.h"

#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"

namespace tessarune {

PopVolumesGroupAddPresenter::PopVolumesGroupAddPresenter(const ViewContext& context) : GroupAddPresenter(context) {
    listen(RadioEvents::CC_VOL_GROUP_SAVED, [this](const Shared<CCVolGroupeItem>& saved) {
        // It may also be the late answer about a group that was left just before.
        if (saved != group_)
            return;
        core().volumesEdit(saved);
        close();
    });
}

bool PopVolumesGroupAddPresenter::check(const GroupDraft& draft) const {
    using namespace GroupChecks;
    // An empty string means no overlap; otherwise it is itself the alert's text. It is asked for
    // before the list of checks is built, so also when a date is absent or the period is out of
    // order.
    const QString overlap = core().checkVolumesDateOverLaps(*group_, draft.d1, draft.d2);
    return passes({nameGiven(draft, qtTrId("all_err_no_libelle")).asTitle(),
                   startGiven(draft),
                   endGiven(draft),
                   periodInOrder(draft).asTitle(),
                   {overlap.isEmpty(), overlap, qtTrId("all_err_periode_inadequate")},
                   nameNotReserved(draft)},
                  alerts());
}

void PopVolumesGroupAddPresenter::send() {
    fill(*group_);
    core().volumeGroupeSave(group_, this);
}

} // namespace tessarune
