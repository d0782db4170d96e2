#include "views/popups/messages/PopCommMsgFixGroupAddPresenter.h"

#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"

namespace tessarune {

PopCommMsgFixGroupAddPresenter::PopCommMsgFixGroupAddPresenter(const ViewContext& context,
                                                               Shared<CCMsgsGroupeItem> grp_source)
    : GroupAddPresenter(context), grp_source_(std::move(grp_source)) {
    group_->id = 0;
    if (isCopy())
        form()->typeName(title());
    listen(RadioEvents::LANGUE_CHANGED, &PopCommMsgFixGroupAddPresenter::titleChanged);
    listen(RadioEvents::CC_MSGS_GROUP_SAVED, [this](const Shared<CCMsgsGroupeItem>& saved) {
        // It may also be the late answer about a group that was left just before.
        if (saved == group_)
            close();
    });
}

QString PopCommMsgFixGroupAddPresenter::title() const {
    return isCopy() ? QString("%1 %2").arg(qtTrId("all_copie_de"), grp_source_->label)
                    : qtTrId("msgfix_nouvelle_semaine");
}

bool PopCommMsgFixGroupAddPresenter::check(const GroupDraft& draft) const {
    using namespace GroupChecks;
    return passes({nameGiven(draft, qtTrId("all_err_no_libelle")),
                   startGiven(draft),
                   endGiven(draft),
                   periodInOrder(draft),
                   {core().msgfixCheckDateOverLaps(draft.d1, draft.d2).isEmpty(), qtTrId("all_err_periode_inadequate")},
                   nameFree(core().msgfixCheckMessageGroupName(*group_, draft.name))},
                  alerts());
}

void PopCommMsgFixGroupAddPresenter::send() {
    fill(*group_);
    core().msgfixGroupSave(group_, grp_source_, this);
}

} // namespace tessarune
