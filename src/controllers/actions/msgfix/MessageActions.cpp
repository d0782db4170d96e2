#include "controllers/actions/msgfix/MessageActions.h"

#include "controllers/actions/Bookkeeping.h"
#include "events/RadioEvents.h"
#include "models/CCConfig.h"
#include "models/CCMsgs.h"
#include "models/RecordLists.h"

namespace tessarune {
namespace {

/// Moves a slot out of a message with another media than its own, into the first message that has its media.
void fileUnderItsMedia(const CCMsgs& messages, const Shared<CCMsgsPeriodsItem>& slot) {
    const auto loses = [&slot](const Shared<CCMsgItem>& message) {
        return message->med_id != slot->med_id && removeRecord(message->list_CCMsgsPeriods, slot);
    };
    if (std::ranges::none_of(messages.list, loses))
        return;
    if (const auto chosen =
            messages.list.find([&slot](const CCMsgItem& message) { return message.med_id == slot->med_id; })) {
        slot->ccmg_id = chosen->id;
        chosen->list_CCMsgsPeriods.append(slot);
    }
}

} // namespace

ASaveCCMsgsGroup::ASaveCCMsgsGroup(ActionContext context, const MsgsGroupSave& groups) : Action(context) {
    const Shared<CCMsgsGroupeItem> group = groups.dest;
    const Value source = groups.source ? Value(groups.source->object()) : Value(0);
    call("saveCCMsgGroup", {group->object(), source}, [this, group, sent = SentRecord(group)](const Record& answer) {
        if (sent.takeNewId(answer["last_id"])) {
            const auto messages = held(core().cc_msgs);
            messages->lst_groupes.append(group);
            for (const auto& slot : readRecords<CCMsgsPeriodsItem>(answer["last_periods"])) {
                slot->client_id = account().clientid;
                if (const auto message = messages->list.findById(slot->ccmg_id))
                    message->list_CCMsgsPeriods.append(slot);
            }
        }
        announce(RadioEvents::CC_MSGS_GROUP_SAVED, group);
    });
}

ADelCCMsgsGroup::ADelCCMsgsGroup(ActionContext context, const Shared<CCMsgsGroupeItem>& group) : Action(context) {
    call("delCCMsgGroup", {group->object()}, [this, group](const Record&) {
        removeRecord(held(core().cc_msgs)->lst_groupes, group);
        announce(RadioEvents::CC_MSGS_GROUP_DELETED, group);
    });
}

ASaveCCMsgsNew::ASaveCCMsgsNew(ActionContext context, const Shared<CCMsgsPeriodsItem>& slot) : Action(context) {
    call("saveCCMsgsNew", {slot->object()}, [this, slot, sent = SentRecord(slot)](const Record& answer) {
        sent.takeNewId(answer["last_id"]);
        fileUnderItsMedia(*held(core().cc_msgs), slot);
        announce(RadioEvents::CC_MSGS_NEW_SAVED, slot);
    });
}

ADelCCMsgs::ADelCCMsgs(ActionContext context, const Shared<CCMsgsPeriodsItem>& slot) : Action(context) {
    call("delCCMsgs", {slot->id}, [this, slot](const Record&) {
        // Not only the message that the slot names: after a refused save, that is not the one that holds it.
        const auto messages = held(core().cc_msgs);
        for (const auto& message : messages->list)
            removeRecord(message->list_CCMsgsPeriods, slot);
        announce(RadioEvents::CC_MSGS_DELETED, slot);
    });
}

ADupliqueMsg::ADupliqueMsg(ActionContext context, const Record& request) : Action(context) {
    call("dupliqueMsg", {request}, [this](const Record& answer) {
        loadCollection(core().cc_msgs, answer);
        announce(RadioEvents::MSGS_DUPLIQUED);
    });
}

} // namespace tessarune
