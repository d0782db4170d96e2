// The core's editing facade: grids and the volume schedule.

#include "controllers/RadioCore.h"

#include "controllers/core/Collaborators.h"
#include "controllers/editing/Checks.h"
#include "controllers/editing/EditorLists.h"
#include "controllers/editing/Requests.h"
#include "events/Commands.h"
#include "events/RadioEvents.h"
#include "models/CCConfig.h"
#include "models/CCModels.h"
#include "models/CCVols.h"
#include "models/TimeRules.h"
#include "platform/Platform.h"
#include "platform/clock/Clock.h"

namespace tessarune {

void RadioCore::GridEdit(const Shared<CCModelGroupeItem>& grid) {
    dispatch(RadioEvents::VIEW_EDIT_GRID, grid);
}

void RadioCore::calendarEdit() {
    dispatch(RadioEvents::VIEW_EDIT_CALENDAR);
}

void RadioCore::GridSave(const Shared<CCModelGroupeItem>& grid, const QObject* caller) {
    // A save without a caller is dispatched in the core's own name, so the command has a caller in
    // either case.
    dispatch(Commands::SAVE_CC_MODEL_GROUP, grid, caller ? caller : this);
}

void RadioCore::GridDel(const Shared<CCModelGroupeItem>& grid) {
    dispatch(Commands::DEL_CC_MODEL_GROUP, grid, this);
}

void RadioCore::GridAddElements(const Record& request, const QObject* caller) {
    CORE_LOG.debug("AddGridElements");
    dispatch(Commands::ADD_GRID_ELEMENTS, request, caller);
}

void RadioCore::GridDelModel(const Shared<CCModelItem>& element) {
    dispatch(Commands::DEL_CC_MODEL, element, this);
}

void RadioCore::GridSelectHour(const CCModelItem& element, int hour, const SharedList<CCModelItem>& elements) {
    CORE_LOG.debug("selectGridHour");
    // The element must already hold its new state for the hour, because claimHour reads it to
    // decide whether another element loses that hour. Both elements are then saved by one command,
    // which keeps the hour with a single owner.
    dispatch(Commands::SAVE_CC_MODEL_HOUR, claimHour(element, hour, elements));

    // The type is tested along with the id, since the last played id alone could belong to
    // something other than a grid.
    const bool gridPlays =
        account().last_played_type == MODE_PLAY_GRID_MODEL && account().last_played_id == element.modgrp_id;
    // Only the hour now running affects what is heard. At 14:20, a change to hour 14 of the
    // playing grid acts at once, while a change to hour 15 is just saved.
    if (gridPlays && hour == work_->context.platform.clock.now().time().hour()) {
        // If the element has just taken the hour, playback restarts to bring it in. If it has just
        // given the hour up, playback stops.
        if (element.hour(hour))
            restartCurrentPlaylist(true);
        else
            stopAll();
    }
    // Sent whether or not the grid is playing, and after claimHour has updated the elements, so a
    // view that redraws on it reads the new hours.
    dispatch(RadioEvents::SELECTED_MODEL_HOUR);
}

void RadioCore::dupliqueGrid(int day, const QString& days_dest, const CCModelGroupeItem& grid, const QObject* caller) {
    CORE_LOG.debug("dupliqueGrid");
    Record request = dayCopyRequest(account(), day, days_dest, grid);
    // Grids need the account's activity on top of the common fields, which is why the request is
    // kept in a variable and completed before it is sent.
    request.set("activity", account().activity);
    dispatch(Commands::DUPLIQUE_GRID, request, caller);
}

SharedList<CCModelItem> RadioCore::GridGetDataProvider(const CCModelGroupeItem& grid, int day) {
    return gridElementsOn(*cc_models, grid.id, day);
}

bool RadioCore::GridCheckName(const CCModelGroupeItem& grid, const QString& name) const {
    return isNameFree(cc_models->lstModelsGroupes, &DatedGroup::label, grid.id, name);
}

bool RadioCore::GridIsEmpty(const CCModelGroupeItem& grid) const {
    // Looks at the elements of the grid whatever their day, and stops at the first one found.
    return !cc_models->lstModels.find([&grid](const CCModelItem& element) { return element.modgrp_id == grid.id; });
}

void RadioCore::volumesEdit(const Shared<CCVolGroupeItem>& group) {
    dispatch(RadioEvents::VIEW_EDIT_VOLUMES, group);
}

void RadioCore::volumeGroupeSave(const Shared<CCVolGroupeItem>& group, const QObject* caller) {
    dispatch(Commands::SAVE_CC_VOL_GROUP, group, caller);
}

void RadioCore::volumeGroupeDel(const Shared<CCVolGroupeItem>& group) {
    dispatch(Commands::DEL_CC_VOL_GROUP, group);
}

void RadioCore::volumeSave(const Shared<CCVolumeItem>& point, const QObject* caller) {
    CORE_LOG.debug("VolumeSave ");
    dispatch(Commands::SAVE_CC_VOL_NEW, point, caller);
}

void RadioCore::volumeDel(const Shared<CCVolumeItem>& point) {
    dispatch(Commands::DEL_CC_VOL, point);
}

void RadioCore::dupliqueVolume(int day, const QString& days_dest, const CCVolGroupeItem& group, const QObject* caller) {
    CORE_LOG.debug("dupliqueVolumes");
    // The editors count days from Sunday, but the volume points are stored from Monday, so the day
    // is converted here and again in VolumesGetDataProvider. Dropping one of the two would make
    // the copy start from another day than the one shown.
    dispatch(Commands::DUPLIQUE_VOLUMES, dayCopyRequest(account(), toMondayFirst(day), days_dest, group), caller);
}

SharedList<CCVolumeItem> RadioCore::VolumesGetDataProvider(const CCVolGroupeItem& group, int day) const {
    // No schedule yet gives an empty list. The conversion must match the one in dupliqueVolume.
    return cc_vols ? cc_vols->pointsOf(group.id, toMondayFirst(day)) : SharedList<CCVolumeItem>();
}

QString RadioCore::checkVolumesDateOverLaps(const CCVolGroupeItem& group, QDate start, QDate end) const {
    // The group is always passed on, so its own saved dates never count as a clash. An empty text
    // means no overlap.
    return cc_vols ? checkPeriod(cc_vols->lst_groupes, &group, start, end) : QString();
}

} // namespace tessarune
