#pragma once

#include <QMap>
#include <QStringList>

namespace tessarune {

class RadioCore;

namespace test {

/// All that the editors can reach of the account, as text: by kind of record, then by id.
using AccountView = QMap<QString, QMap<int, QString>>;

AccountView viewOf(const RadioCore& core);

/// What was added, removed and changed: "+grid 8008", "-point 11001", "~element 9001", or "+slot x21" for several.
QStringList changesBetween(const AccountView& before, const AccountView& after);

} // namespace test
} // namespace tessarune
