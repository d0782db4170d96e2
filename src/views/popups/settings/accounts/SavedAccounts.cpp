/*
 * Reads and writes the copy tool's accounts, split over two stores: a JSON list of accounts and a
 * sealed list of passwords. save builds both lists in one pass, so that equal positions belong
 * together, and load joins them again by position first and by login second. When load meets a
 * password in the account list, it calls save to move it.
 */
#include "views/popups/settings/accounts/SavedAccounts.h"

#include "platform/Json.h"
#include "platform/stores/Stores.h"

namespace tessarune::SavedAccounts {
namespace {

constexpr char ACCOUNTS[] = "accounts";
constexpr char PASSWORDS_KEY[] = "passwords";

/// The sealed list holds one {login, pass} for each account, in the accounts' order: two accounts may share a login
/// and not its password. One that is out of step with the accounts is matched by login.
QString passwordOf(const ValueList& sealed, qsizetype account, const QString& login) {
    // With the sealed logins a, b, b, the account at position 2 takes the third entry, where a
    // search by login would stop at the second. A position past the end yields an empty value.
    if (const Value& same = sealed.value(account); same["login"].toText() == login)
        return same["pass"].toText();
    for (const Value& entry : sealed) {
        if (entry["login"].toText() == login)
            return entry["pass"].toText();
    }
    return {};
}

} // namespace

QList<SavedAccount> load(Stores& stores) {
    Store& store = stores.open(STORE);
    const ValueList sealed = stores.open(PASSWORDS).value(PASSWORDS_KEY).toList();
    QList<SavedAccount> accounts;
    bool inClear = false;
    for (const Value& record : store.jsonList(ACCOUNTS)) {
        const QString login = record["login"].toText();
        // The presence of the key decides, not its content: an empty password in clear still wins
        // over the sealed list and still causes a save.
        const bool passInClear = record.toRecord().contains("pass");
        inClear |= passInClear;
        // accounts.size() is the position of the record being read, because the list grows only
        // once this account is built.
        accounts.append({.label = record["label"].toText(),
                         .login = login,
                         .pass = passInClear ? record["pass"].toText() : passwordOf(sealed, accounts.size(), login),
                         .selected = record["selected"].toText() == u"1",
                         .groupe = record["groupe"].toText()});
    }
    // This waits for the end of the loop because save replaces both lists whole. Accounts whose
    // password was already sealed are sealed again with the one just found.
    if (inClear)
        save(stores, accounts);
    return accounts;
}

void save(Stores& stores, const QList<SavedAccount>& accounts) {
    ValueList records;
    ValueList passwords;
    for (const SavedAccount& account : accounts) {
        records.append(Record{{"label", account.label},
                              {"login", account.login},
                              {"selected", account.selected ? "1" : "0"},
                              {"groupe", account.groupe},
                              {"pending", "0"},
                              {"files", ""}});
        // The login goes along with the password so that passwordOf can tell whether a position
        // still matches.
        passwords.append(Record{{"login", account.login}, {"pass", account.pass}});
    }
    Store& sealed = stores.open(PASSWORDS);
    // The sealed list is set before the account list is replaced, so a password in clear is
    // dropped only after its sealed copy has been handed over.
    sealed.set(PASSWORDS_KEY, sealed.sealed(passwords));
    stores.open(STORE).set(ACCOUNTS, QString::fromUtf8(Json::write(records)));
}

} // namespace tessarune::SavedAccounts
