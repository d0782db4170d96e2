/*
 * Manages a client's timed messages: the recordings, the slots at which they play and the dated
 * groups that the slots belong to. A message points to its recording, and a slot to both its
 * message and its group. The methods change these tables; `messagesOf` and `withGroup` put the
 * rows together again for the player, each message with its media and its slots. Adding works from
 * the recording to the message, and deleting goes the other way.
 */
#include "demo/methods/Methods.h"

#include "demo/data/Calendar.h"
#include "demo/data/Recordings.h"

namespace tessarune::demo {
namespace {

// Falls back to the default group when the slot's own is not found, so that the slot is not
// answered without group columns.
Record withGroup(const Database& db, const Record& slot) {
    const Record group = db.messageGroups.find(slot["CCMGD_MSGGRP_ID"]);
    return joined(slot, group.isEmpty() ? defaultGroup(db.messageGroups) : group);
}

/// A new group starts with the slots of `source`, when that is a group rather than 0.
Record saveCCMsgGroup(Context& context, const Value& form, const Value& source) {
    Database& db = context.db;
    const Record answer = saved(db.messageGroups, form);
    ValueList copies;
    // Only a new group, with id 0, copies slots; saving an existing one again would otherwise add
    // them a second time.
    if (form["id"].toInt() == 0 && source.isRecord()) {
        // Going through the client's own messages keeps other clients' slots in the source group
        // out of the copy.
        for (const Record& message : db.messages.where({{"CCMG_CLIENTID", form["clientid"]}})) {
            for (const Record& slot :
                 db.messageSlots.where({{"CCMGD_CCMG_ID", message["CCMG_ID"]}, {"CCMGD_MSGGRP_ID", source["id"]}})) {
                const int id = db.messageSlots.insertCopy(slot, {{"CCMGD_MSGGRP_ID", answer["last_id"]}});
                // Read back from the table, so that the answer shows the new slot and its new
                // group, not the source's.
                copies.append(withGroup(db, db.messageSlots.find(id)));
            }
        }
    }
    return joined(answer, {{"last_periods", copies}});
}

Record delCCMsgGroup(Context& context, const Value& form) {
    deleteGroup(context.db.messageGroups, context.db.messageSlots, "CCMGD_MSGGRP_ID", form["id"]);
    return {};
}

Record saveCCMsgsNew(Context& context, const Value& form) {
    return saved(context.db.messageSlots, joined(form.toRecord(), {{"msggrp_id", form["msggrp_grp_id"]}}));
}

Record delCCMsgs(Context& context, const Value& id) {
    context.db.messageSlots.remove(id);
    return {};
}

Record dupliqueMsg(Context& context, const Value& request) {
    QList<int> days = destinationDays(request);
    // Converted once, before the loop; the source day is passed on as it stands.
    std::ranges::transform(days, days.begin(), sundayFirst);
    for (const Record& message : context.db.messages.where({{"CCMG_CLIENTID", request["client_id"]}}))
        copyDay(context.db.messageSlots,
                {{"CCMGD_CCMG_ID", message["CCMG_ID"]}, {"CCMGD_MSGGRP_ID", request["grp_id"]}}, sourceDay(request),
                days);
    return messagesOf(context, request["client_id"]);
}

Record customerMsgAdd(Context& context, const Value& form) {
    const int mediaId = registerRecording(context.db, form);
    const int id = context.db.messages.insert({{"CCMG_CLIENTID", form["clientid"]}, {"CCMG_MED_ID", mediaId}});
    return {{"med_id", QString::number(mediaId)}, {"last_id", QString::number(id)}};
}

Record customerMsgDel(Context& context, const Value& request) {
    context.db.messages.remove(request["id"]);
    context.db.messageSlots.removeWhere({{"CCMGD_CCMG_ID", request["id"]}});
    // Comes after the removal, so this message no longer refers to the recording when the call is
    // made.
    forgetUnusedRecording(context.db, request["med_id"]);
    return {};
}

} // namespace

Methods messageMethods() {
    return {
        {"saveCCMsgGroup", saveCCMsgGroup}, {"delCCMsgGroup", delCCMsgGroup}, {"saveCCMsgsNew", saveCCMsgsNew},
        {"delCCMsgs", delCCMsgs},           {"dupliqueMsg", dupliqueMsg},     {"customerMsgAdd", customerMsgAdd},
        {"customerMsgDel", customerMsgDel},
    };
}

Record messagesOf(const Context& context, const Value& clientId) {
    const Database& db = context.db;
    const auto whole = [&](const Record& message) {
        const ValueList periods = listOf(db.messageSlots.where({{"CCMGD_CCMG_ID", message["CCMG_ID"]}}),
                                         [&](const Record& slot) { return withGroup(db, slot); });
        return joined(joined(message, context.media(message["CCMG_MED_ID"])), {{"periods", periods}});
    };
    return {{"grps_msg", listOf(db.messageGroups.where({{"MSGGRP_CLIENTID", clientId}}))},
            {"result_msg", listOf(db.messages.where({{"CCMG_CLIENTID", clientId}}), whole)}};
}

} // namespace tessarune::demo
