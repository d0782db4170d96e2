#pragma once

#include "models/DatedGroup.h"

namespace tessarune {

/// A group of volume points. Without a record it is the default group.
struct CCVolGroupeItem : DatedGroup {
    CCVolGroupeItem() = default;
    explicit CCVolGroupeItem(const Record& record) : DatedGroup(record, "VOLGRP_") {}
};

/// The master volume from one time of one weekday on.
struct VolItem {
    /// 1 = Monday to 7 = Sunday, unlike every other weekday of the account.
    int day = 0;
    /// In seconds since midnight.
    int time = 0;
    /// From 0 to 1.
    double volume = 1;
};

/// A volume point as the service keeps it.
struct CCVolumeItem : VolItem {
    CCVolumeItem() = default;
    explicit CCVolumeItem(const Record& record);

    int getHour() const { return time / 3600; }
    int getMin() const { return time % 3600 / 60; }
    /// "8h05".
    QString getFormatedHour() const;
    Record object() const;

    /// 0 until the service has saved it.
    int id = 0;
    int volgrp_id = DEFAULT_GROUP_ID;
    int clientid = 0;
};

/// The account's volume schedule: its groups, and the points of them all.
struct CCVols {
    /// Replaces everything by the `grps_vol` and `result_vol` of an answer.
    void load(const Record& answer);
    /// Keeps the points sorted by time from now on.
    void listItemsSort();
    /// The points of one group and one Monday-first weekday, by time.
    SharedList<CCVolumeItem> pointsOf(int groupId, int day) const;

    ObservableList<CCVolumeItem> listItems;
    ObservableList<CCVolGroupeItem> lst_groupes;
};

} // namespace tessarune
