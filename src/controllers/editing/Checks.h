#pragma once

// What the editors check before they save.

#include "models/DatedGroup.h"

namespace tessarune {

/// Whether no record but the one with `ownId` bears that name, whatever the letter case.
template <class T, class Name>
bool isNameFree(const ObservableList<T>& records, Name nameOf, int ownId, const QString& name) {
    const QString wanted = name.toUpper();
    return !records.find(
        [&](const T& other) { return other.id != ownId && std::invoke(nameOf, other).toUpper() == wanted; });
}

QString overlapMessage(const DatedGroup& group);

/// Names the first dated group, other than the default and than `edited` (which may be null), that shares a day with
/// the period; empty when there is none.
template <class Group>
QString checkPeriod(const ObservableList<Group>& groups, const DatedGroup* edited, QDate start, QDate end) {
    const auto clash = groups.find([&](const DatedGroup& other) {
        return other.id != DEFAULT_GROUP_ID && !(edited && other.id == edited->id) && overlaps(other, start, end);
    });
    return clash ? overlapMessage(*clash) : QString();
}

} // namespace tessarune
