/*
 * Keeps a store's group names as JSON text and turns them into the choices of a drop-down. read
 * fills data with the label, and getDataProvider relies on that to sort. write takes groups back
 * from an editor, where data may be missing.
 */
#include "views/popups/settings/accounts/AccountGroups.h"

#include "platform/Json.h"
#include "platform/stores/Stores.h"

#include <QCoreApplication>

#include <algorithm>

namespace tessarune::AccountGroups {
namespace {

constexpr char KEY[] = "groupes";

} // namespace

QList<AccountGroup> read(Stores& stores, const QString& type) {
    QList<AccountGroup> groups;
    for (const Value& stored : stores.open(type).jsonList(KEY)) {
        // A group without a name would stand for none.
        if (const QString label = stored["label"].toText(); !label.isEmpty())
            groups.append({label, label});
    }
    return groups;
}

void write(Stores& stores, const QString& type, const QList<AccountGroup>& groups) {
    ValueList stored;
    for (const AccountGroup& group : groups) {
        if (group.label.isEmpty())
            continue;
        Record entry{{"label", group.label}};
        // After a rename, data still holds the former name: "Nord" changed to "Sud" is stored as
        // label "Sud" and data "Nord". read takes the label alone, so both are "Sud" the next
        // time.
        if (group.data)
            entry.set("data", *group.data);
        stored.append(entry);
    }
    stores.open(type).set(KEY, QString::fromUtf8(Json::write(stored)));
}

QList<AccountGroup> getDataProvider(Stores& stores, const QString& type) {
    QList<AccountGroup> groups = read(stores, type);
    groups.append({qtTrId("params_no_groupe"), QString()});
    std::ranges::stable_sort(groups, [](const AccountGroup& one, const AccountGroup& other) {
        // Both data are set here, since read and the append above fill them. A group without one
        // must not reach this comparison.
        return QString::localeAwareCompare(*one.data, *other.data) < 0;
    });
    return groups;
}

} // namespace tessarune::AccountGroups
