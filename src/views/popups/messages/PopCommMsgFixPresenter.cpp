#include "views/popups/messages/PopCommMsgFixPresenter.h"

#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "models/AdminParamsItem.h"
#include "platform/clock/Clock.h"
#include "views/base/WindowStack.h"
#include "views/popups/groups/PopDupliquerSemainePresenter.h"
#include "views/popups/messages/PopCommMsgFixGroupAddPresenter.h"
#include "views/popups/recordings/PopMessageClientGestionPresenter.h"
#include "views/popups/recordings/UploadPresenter.h"

namespace tessarune {

PopCommMsgFixPresenter::PopCommMsgFixPresenter(Presenter* window) : Presenter(window) {
    using namespace RadioEvents;
    using Self = PopCommMsgFixPresenter;

    connect(&groups_, &GroupListPresenter::shownChanged, this, &Self::showDay);
    connect(groups_.form(), &GroupFormPresenter::nameTyped, this, &Self::showTypedName);
    connect(&days_, &DayBarPresenter::dayChanged, this, &Self::showDay);
    connect(&days_, &DayBarPresenter::copyRequested, this, &Self::copyDay);

    listen(LOAD_ALL_PLAYER_CONFIG_RESULT, &Self::reload);
    listen(CC_MSGS_GROUP_DELETED, &Self::reload);
    listen(CC_MSGS_GROUP_SAVED, &Self::reload);
    listen(MSGS_DUPLIQUED, &Self::rebind);
    listen(CONFIG_LOADED, &Self::rightsChanged);

    if (const auto messages = core().cc_msgs)
        groups_.open(groupIdInForce(messages->lst_groupes, clock().now().date()));
}

bool PopCommMsgFixPresenter::mayUpload() const {
    return core().adminParams && core().adminParams->has(AdminParamsItem::upload_mp3_en);
}

void PopCommMsgFixPresenter::upload() {
    windows().open<PopUploadMessagePresenter>();
}

void PopCommMsgFixPresenter::manageRecordings() {
    windows().open<PopMessageClientGestionPresenter>();
}

void PopCommMsgFixPresenter::addGroup() {
    windows().open<PopCommMsgFixGroupAddPresenter>();
}

void PopCommMsgFixPresenter::copyGroup(int row) {
    if (const auto group = groups_.at<CCMsgsGroupeItem>(row))
        windows().open<PopCommMsgFixGroupAddPresenter>(group);
}

void PopCommMsgFixPresenter::deleteGroup(int row) {
    if (const auto group = groups_.at<CCMsgsGroupeItem>(row))
        confirm(qtTrId("msgfix_confirmation_suppression_groupe"), [this, group] { core().msgfixGroupeDel(group); });
}

SharedList<DatedGroup> PopCommMsgFixPresenter::allGroups() const {
    return core().cc_msgs ? datedGroups(core().cc_msgs->lst_groupes) : SharedList<DatedGroup>();
}

bool PopCommMsgFixPresenter::check(const DatedGroup& group, const GroupDraft& draft) const {
    using namespace GroupChecks;
    return passes(
        {nameGiven(draft, qtTrId("volumes_err_no_name")),
         nameFree(core().msgfixCheckMessageGroupName(static_cast<const CCMsgsGroupeItem&>(group), draft.name)),
         periodInOrder(draft), bothDatesOrNone(draft), periodFree(draft, allGroups(), group.id)},
        alerts());
}

void PopCommMsgFixPresenter::save(const Shared<DatedGroup>& group) {
    core().msgfixGroupSave(std::static_pointer_cast<CCMsgsGroupeItem>(group));
}

void PopCommMsgFixPresenter::reload() {
    if (onScreen_)
        groups_.reload();
    else
        rebind();
}

void PopCommMsgFixPresenter::rebind() {
    groups_.rebind();
    if (groups_.form()->isUnsaved())
        showTypedName();
}

void PopCommMsgFixPresenter::showTypedName() {
    if (const auto group = ccmsggi()) {
        group->label = groups_.form()->draft().name;
        groups_.rows()->refresh();
    }
}

void PopCommMsgFixPresenter::showDay() {
    timetable_.show(ccmsggi(), days_.value());
}

void PopCommMsgFixPresenter::copyDay() {
    if (ccmsggi())
        windows().open<PopDupliquerSemainePresenter>(days_.value(), ccmsggi());
}

} // namespace tessarune
