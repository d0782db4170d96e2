#pragma once

#include <QList>
#include <QString>

namespace tessarune {

class Stores;

/// An account that the copy tool may copy to.
struct SavedAccount {
    QString label;
    QString login;
    QString pass;
    /// The last use of the group filter chose it.
    bool selected = false;
    /// The empty text for none.
    QString groupe;
};

/// The copy tool's accounts on this device. The clear store "WQVAccounts" holds them without their passwords, which
/// rest sealed in a store of their own, account by account.
namespace SavedAccounts {

inline constexpr char STORE[] = "WQVAccounts";
inline constexpr char PASSWORDS[] = "WQVAccountsPasswords";

/// In their stored order. A password that an older store still holds in clear is sealed at once.
QList<SavedAccount> load(Stores& stores);
void save(Stores& stores, const QList<SavedAccount>& accounts);

} // namespace SavedAccounts
} // namespace tessarune
