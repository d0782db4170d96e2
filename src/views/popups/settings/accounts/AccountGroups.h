#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace tessarune {

class Stores;

/// A named group of accounts. `data` is the name as it was read from the store; a group made since has none.
struct AccountGroup {
    QString label;
    std::optional<QString> data;
};

/// The group names kept in a store of the device, under "groupes", in the order in which they were first stored.
namespace AccountGroups {

/// The groups of store `type`, each with its stored name as `data`; none when the store holds no list.
QList<AccountGroup> read(Stores& stores, const QString& type);
/// Replaces the stored list by the groups that have a name.
void write(Stores& stores, const QString& type, const QList<AccountGroup>& groups);

/// What a drop-down offers: the stored groups and the no-group entry, whose `data` is the empty text, in the order of
/// their `data`. So the no-group entry comes first. A fresh list at every call.
QList<AccountGroup> getDataProvider(Stores& stores, const QString& type);

} // namespace AccountGroups
} // namespace tessarune
