/*
 * Loads the fixed messages, each with its nested broadcast slots, and the groups that those slots
 * belong to. A message's record also describes its media, and a slot's record its group.
 */
#include "models/CCMsgs.h"

#include "helpers/Mysql.h"
#include "models/RecordLists.h"

namespace tessarune {

CCMsgsPeriodsItem::CCMsgsPeriodsItem(const Record& record) : groupe(record) {
    id = record["CCMGD_ID"].toInt();
    ccmg_id = record["CCMGD_CCMG_ID"].toInt();
    msggrp_grp_id = record["CCMGD_MSGGRP_ID"].toInt();
    hour = record["CCMGD_HOUR"].toInt();
    day = record["CCMGD_DAY"].toInt();
    enabled = Mysql::decBoolean(record["CCMGD_ENABLED"]);
}

// `med_id` and `client_id` must be filled in before this call, otherwise they go out as 0.
Record CCMsgsPeriodsItem::object() const {
    return {{"id", id},
            {"ccmg_id", ccmg_id},
            {"msggrp_grp_id", msggrp_grp_id},
            {"hour", hour},
            {"day", day},
            {"enabled", Mysql::encBoolean(enabled)},
            {"groupe", groupe.object()},
            {"med_id", med_id},
            {"client_id", client_id}};
}

CCMsgItem::CCMsgItem(const Record& record) : media(std::make_shared<MediaMP3>(record)) {
    id = record["CCMG_ID"].toInt();
    med_id = record["CCMG_MED_ID"].toInt();
    clientid = record["CCMG_CLIENTID"].toInt();
    enabled = Mysql::decBoolean(record["CCMG_ENABLED"]);
    pos = record["CCMG_POS"].toInt();
    label = record["MED_LABEL"].toText();
    list_CCMsgsPeriods.assign(readRecords<CCMsgsPeriodsItem>(record["periods"]));
}

CCMsgs::CCMsgs() {
    // The label decides only between equal positions: "B" at 2, "Z" at 1 and "A" at 2 come out as
    // Z, A, B.
    list.setOrder(
        [](const CCMsgItem& a, const CCMsgItem& b) { return a.pos != b.pos ? a.pos < b.pos : a.label < b.label; });
}

void CCMsgs::load(const Record& answer) {
    SharedList<CCMsgsGroupeItem> groups = readRecords<CCMsgsGroupeItem>(answer["grps_msg"]);
    // Even when the answer brings no group, the list keeps this default entry.
    groups.prepend(std::make_shared<CCMsgsGroupeItem>());
    lst_groupes.assign(groups);
    list.assign(readRecords<CCMsgItem>(answer["result_msg"]));
}

SharedList<CCMsgItem> CCMsgs::list_client() const {
    // Leaves out the placeholder with id 0, and tests `media` before using it because the pointer
    // may be null.
    return list.select(
        [](const CCMsgItem& message) { return message.id != 0 && message.media && message.media->isOwnRecording(); });
}

} // namespace tessarune
