#pragma once

#include "models/DatedGroup.h"
#include "models/MediaMP3.h"

namespace tessarune {

/// A group of broadcast slots. Without a record it is the default group.
struct CCMsgsGroupeItem : DatedGroup {
    CCMsgsGroupeItem() = default;
    explicit CCMsgsGroupeItem(const Record& record) : DatedGroup(record, "MSGGRP_") {}
};

/// One broadcast slot of a fixed message.
struct CCMsgsPeriodsItem {
    CCMsgsPeriodsItem() = default;
    explicit CCMsgsPeriodsItem(const Record& record);

    Record object() const;

    /// 0 until the service has saved it.
    int id = 0;
    /// The message.
    int ccmg_id = 0;
    int msggrp_grp_id = DEFAULT_GROUP_ID;
    /// In seconds since midnight.
    int hour = 0;
    /// 1 = Sunday to 7 = Saturday.
    int day = 0;
    /// Kept for the service; the player takes no decision on it.
    bool enabled = false;
    /// The group as the slot's own record describes it.
    CCMsgsGroupeItem groupe;
    /// Not part of the record: whoever saves the slot sets them.
    int med_id = 0, client_id = 0;
};

/// A recorded message that is broadcast at fixed times.
struct CCMsgItem {
    CCMsgItem() = default;
    explicit CCMsgItem(const Record& record);

    int getHour() const { return msgFixHour / 3600; }
    int getMin() const { return msgFixHour % 3600 / 60; }

    /// 0 for the placeholder under which the editor keeps the slots that have no message yet.
    int id = 0;
    int med_id = 0;
    int clientid = 0;
    /// Kept for the service; the player takes no decision on it.
    bool enabled = true;
    int pos = 0;
    NullableText label = "-";
    ObservableList<CCMsgsPeriodsItem> list_CCMsgsPeriods;
    Shared<MediaMP3> media = std::make_shared<MediaMP3>();
    /// In a row of the editor, the time of the one slot that the row stands for.
    int msgFixHour = 0;
};

/// The account's fixed messages.
struct CCMsgs {
    CCMsgs();

    /// Replaces everything by the default group, then the `grps_msg` and `result_msg` of an answer.
    void load(const Record& answer);
    /// The messages that the shop recorded itself.
    SharedList<CCMsgItem> list_client() const;
    /// The dated group that covers `today`; null when the default group applies.
    Shared<CCMsgsGroupeItem> getGroupActif(QDate today) const { return groupCovering(lst_groupes, today); }

    /// Kept sorted by `pos`, then by `label`.
    ObservableList<CCMsgItem> list;
    ObservableList<CCMsgsGroupeItem> lst_groupes;
};

} // namespace tessarune
