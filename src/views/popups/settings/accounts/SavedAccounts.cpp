#include "views/popups/settings/accounts/SavedAccounts.h"

#include "platform/Json.h"
#include "platform/stores/Stores.h"

namespace tessarune::SavedAccounts {
namespace {

constexpr char ACCOUNTS[] = "accounts";
constexpr char PASSWORDS_KEY[] = "passwords";

} // namespace

QList<SavedAccount> load(Stores& stores) {
    Store& store = stores.open(STORE);
    const Value sealed = stores.open(PASSWORDS).value(PASSWORDS_KEY);
    QList<SavedAccount> accounts;
    bool inClear = false;
    for (const Value& record : store.jsonList(ACCOUNTS)) {
        const QString login = record["login"].toText();
        const bool passInClear = record.toRecord().contains("pass");
        inClear |= passInClear;
        accounts.append({.label = record["label"].toText(),
                         .login = login,
                         .pass = passInClear ? record["pass"].toText() : sealed[login].toText(),
                         .selected = record["selected"].toText() == u"1",
                         .groupe = record["groupe"].toText()});
    }
    if (inClear)
        save(stores, accounts);
    return accounts;
}

void save(Stores& stores, const QList<SavedAccount>& accounts) {
    ValueList records;
    Record passwords;
    for (const SavedAccount& account : accounts) {
        records.append(Record{{"label", account.label},
                              {"login", account.login},
                              {"selected", account.selected ? "1" : "0"},
                              {"groupe", account.groupe},
                              {"pending", "0"},
                              {"files", ""}});
        passwords.set(account.login, account.pass);
    }
    Store& sealed = stores.open(PASSWORDS);
    sealed.set(PASSWORDS_KEY, sealed.sealed(passwords));
    stores.open(STORE).set(ACCOUNTS, QString::fromUtf8(Json::write(records)));
}

} // namespace tessarune::SavedAccounts
