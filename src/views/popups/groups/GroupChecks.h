#pragma once

// The kinds of check that a dated group must pass. Each window lists those it wants, in its own order:
//
//     passes({nameGiven(draft, qtTrId("grid_err_no_name")), periodInOrder(draft), ...}, alerts())

#include "models/DatedGroup.h"

namespace tessarune {

class Alerts;

/// A name and a period as they stand in a form.
struct GroupDraft {
    QString name;
    QDate d1, d2;
};

namespace GroupChecks {

/// The outcome of a check, with the alert that tells of its failure.
struct Verdict {
    bool passed;
    QString text;
    QString title = {};

    /// The same, with its text as the title of an alert that has no other.
    Verdict asTitle() const { return {passed, {}, text}; }
};

/// Shows the alert of the first check that failed, if any.
bool passes(std::initializer_list<Verdict> verdicts, Alerts& alerts);

Verdict nameGiven(const GroupDraft& draft, const QString& text);
/// `isFree` is the core's answer for the kind of group.
Verdict nameFree(bool isFree);
/// A dated group that bore the default group's label could no longer be edited or deleted.
Verdict nameNotReserved(const GroupDraft& draft);
Verdict startGiven(const GroupDraft& draft);
Verdict endGiven(const GroupDraft& draft);
/// A period of one day passes, and so does a missing date.
Verdict periodInOrder(const GroupDraft& draft);
Verdict bothDatesOrNone(const GroupDraft& draft);

/// Names the first of the groups, but for the one with `ownId`, that shares a day with the period.
Verdict periodFree(const GroupDraft& draft, const SharedList<DatedGroup>& groups, int ownId);

} // namespace GroupChecks

/// Groups of any one kind, as what they have in common.
template <class Group>
SharedList<DatedGroup> datedGroups(const ObservableList<Group>& groups) {
    return {groups.begin(), groups.end()};
}

} // namespace tessarune
