/*
 * Shows the volume points of one group on one day and sends edits of points and groups to the
 * core. The group list and the day bar decide what is shown; a change in either refills points_
 * through updateLstItems(). Point edits alter the shared point first and then save it, while
 * events from the core bring the lists up to date. Groups are checked and saved through the
 * functions that this class supplies to the group list.
 */
#include "views/popups/volumes/PopVolumesEditPresenter.h"

#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "models/CCConfig.h"
#include "views/base/WindowStack.h"
#include "views/popups/groups/PopDupliquerSemainePresenter.h"
#include "views/popups/volumes/PopEditHourPresenter.h"
#include "views/popups/volumes/PopVolumesGroupAddPresenter.h"

#include <cmath>

namespace tessarune {
namespace {

// In seconds since midnight: 28800, or 08:00.
constexpr int EARLIEST_NEW_POINT = 8 * 3600;

} // namespace

PopVolumesEditPresenter::PopVolumesEditPresenter(const ViewContext& context, const Shared<CCVolGroupeItem>& ccvgi)
    : EditorPresenter(context), points_{{"time", &CCVolumeItem::getFormatedHour}, {"volume", &CCVolumeItem::volume}} {
    using namespace RadioEvents;
    using Self = PopVolumesEditPresenter;

    // Connected before the group is opened at the end of the constructor, so that opening it can
    // already fill the points.
    connect(&groups_, &GroupListPresenter::shownChanged, this, &Self::updateLstItems);
    connect(&days_, &DayBarPresenter::dayChanged, this, &Self::updateLstItems);
    connect(&days_, &DayBarPresenter::copyRequested, this, &Self::copyDay);

    // The list is refilled first, because the signal must carry the point's row in the new list.
    listen(CC_VOL_NEW_SAVED, [this](const Shared<CCVolumeItem>& point) {
        updateLstItems();
        emit pointSaved(points_.indexOf(point));
    });
    listen(CC_VOL_DELETED, &Self::updateLstItems);
    const auto reload = [this] { groups_.reload(); };
    listen(LOAD_ALL_PLAYER_CONFIG_RESULT, reload);
    listen(CC_VOL_GROUP_DELETED, reload);
    listen(CC_VOL_GROUP_SAVED, reload);
    listen(VOLS_DUPLIQUED, [this] { groups_.rebind(); });

    // An id of 0 stands for no particular group.
    groups_.open(ccvgi ? ccvgi->id : 0);
}

void PopVolumesEditPresenter::addGroup() {
    windows().open<PopVolumesGroupAddPresenter>();
}

void PopVolumesEditPresenter::deleteGroup(int row) {
    // The question holds the group itself, not its row, so a reload in the meantime cannot make it
    // delete another.
    if (const auto group = groups_.at<CCVolGroupeItem>(row))
        confirm(qtTrId("volumes_confirmation_suppression_groupe"), [this, group] { core().volumeGroupeDel(group); });
}

void PopVolumesEditPresenter::addPoint() {
    // A point belongs to a group, so without one there is nothing to add it to.
    if (!ccvgi())
        return;
    const auto point = std::make_shared<CCVolumeItem>();
    point->clientid = core().cconfig->clientid;
    point->volgrp_id = ccvgi()->id;
    point->day = days_.lun1();
    point->time = EARLIEST_NEW_POINT;
    // Starts the point at the latest time of the day shown, but not before 08:00. Points at 21600
    // and 68400 give 68400; a lone point at 21600 gives 28800.
    for (const auto& other : points_.items())
        point->time = std::max(point->time, other->time);
    core().volumeSave(point);
}

void PopVolumesEditPresenter::setVolume(int row, double volume) {
    if (const auto point = points_.at(row)) {
        // The slider's steps add up to such numbers as 0.35000000000000003.
        point->volume = std::round(volume * 100) / 100;
        send(point);
    }
}

void PopVolumesEditPresenter::editTime(int row) {
    const auto point = points_.at(row);
    if (!point)
        return;
    const auto& picker = windows().open<PopEditHourPresenter>(*point);
    // The point is captured, not its row, so the chosen time reaches the right one even if the
    // list is refilled while the picker is open.
    connect(&picker, &PopEditHourPresenter::chosen, this, [this, point](int time) {
        point->time = time;
        send(point);
    });
}

void PopVolumesEditPresenter::deletePoint(int row) {
    if (const auto point = points_.at(row))
        confirm(qtTrId("volumes_confirmation_suppression_volume"), [this, point] { core().volumeDel(point); });
}

SharedList<DatedGroup> PopVolumesEditPresenter::allGroups() const {
    // Before the volume schedule is loaded, there are no groups to list or to compare periods
    // with.
    return core().cc_vols ? datedGroups(core().cc_vols->lst_groupes) : SharedList<DatedGroup>();
}

bool PopVolumesEditPresenter::check(const DatedGroup& group, const GroupDraft& draft) const {
    using namespace GroupChecks;
    // The full list may contain the edited group itself, so its id goes along with the list to the
    // period check.
    return passes({nameGiven(draft, qtTrId("volumes_err_no_name")), periodInOrder(draft), bothDatesOrNone(draft),
                   periodFree(draft, allGroups(), group.id), nameNotReserved(draft)},
                  alerts());
}

void PopVolumesEditPresenter::save(const Shared<DatedGroup>& group) {
    // The cast is unchecked: it relies on the group list holding only volume groups, as
    // allGroups() supplies.
    core().volumeGroupeSave(std::static_pointer_cast<CCVolGroupeItem>(group));
}

void PopVolumesEditPresenter::updateLstItems() {
    // With no group shown the list is emptied, so no points of an earlier group remain.
    points_.setItems(ccvgi() ? core().VolumesGetDataProvider(*ccvgi(), days_.value()) : SharedList<CCVolumeItem>());
}

void PopVolumesEditPresenter::send(const Shared<CCVolumeItem>& point) {
    // The row is looked up from the point at this moment, since it may have moved after the edit
    // began. The caller must have changed the point already.
    points_.refresh(points_.indexOf(point));
    core().volumeSave(point);
}

void PopVolumesEditPresenter::copyDay() {
    if (ccvgi())
        windows().open<PopDupliquerSemainePresenter>(days_.value(), ccvgi());
}

} // namespace tessarune
