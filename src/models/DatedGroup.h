#pragma once

#include "helpers/ObservableList.h"
#include "platform/Value.h"

#include <QDate>

namespace tessarune {

/// The stored label of the default grid, message group and volume group.
inline constexpr char DEFAULT_LABEL[] = "defaut";
/// The id of the default message group and volume group.
constexpr int DEFAULT_GROUP_ID = 1;

bool isDefaultLabel(const QString& label);
/// The label as the user sees it: "defaut" is translated.
QString displayLabel(const QString& label);

/// What grids, message groups and volume groups share: a name, and the days on which the group replaces the default.
struct DatedGroup {
    /// 0 until the service has saved it.
    int id = DEFAULT_GROUP_ID;
    int clientid = 0;
    NullableText label = DEFAULT_LABEL;
    /// First and last day, both included.
    QDate d1, d2;

    Record object() const;

protected:
    DatedGroup() = default;
    DatedGroup(const Record& record, const QString& keyPrefix);
};

/// Whether both dates are set; a group without them covers no day and overlaps nothing.
bool isDated(const DatedGroup& group);
bool coversDay(const DatedGroup& group, QDate day);
/// Whether the group shares a day with the period from `start` to `end`, both included.
bool overlaps(const DatedGroup& group, QDate start, QDate end);

/// The first group that covers `day`; null when the default group applies.
template <class Group>
Shared<Group> groupCovering(const ObservableList<Group>& groups, QDate day) {
    return groups.find([day](const DatedGroup& group) { return coversDay(group, day); });
}

/// The id of the message or volume group in force on `day`.
template <class Group>
int groupIdInForce(const ObservableList<Group>& groups, QDate day) {
    const Shared<Group> dated = groupCovering(groups, day);
    return dated ? dated->id : DEFAULT_GROUP_ID;
}

} // namespace tessarune
