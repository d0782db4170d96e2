#include "controllers/LocalStores.h"

#include "platform/Json.h"
#include "platform/stores/Stores.h"

namespace tessarune::LocalStores {
namespace {

Value sealedList(const Store& store, const ValueList& accounts) {
    return store.sealed(QString::fromUtf8(Json::write(accounts)));
}

} // namespace

bool isFirstRun(Stores& stores) {
    const Value videoDue = stores.open(CONFIG).value("welcome_video");
    return videoDue.isNone() || videoDue.isTruthy();
}

bool refreshManagerList(Stores& stores, const QString& managerKey, const ValueList& accounts) {
    Store& store = stores.open(MANAGER_LIST);
    if (!store.contains("ar_logins") || store.value("cli_niv_acces").toText() != managerKey)
        return false;
    store.set("ar_logins", sealedList(store, accounts));
    return true;
}

void adoptManagerList(Stores& stores, const QString& managerKey, const ValueList& accounts) {
    Store& store = stores.open(MANAGER_LIST);
    if (managerKey == u"reset" && store.contains("ar_logins"))
        store.set("ar_logins", sealedList(store, {}));
    if (accounts.isEmpty())
        return;
    if (store.contains("ar_logins"))
        refreshManagerList(stores, managerKey, accounts);
    else
        store.set({{"ar_logins", sealedList(store, accounts)}, {"cli_niv_acces", managerKey}});
}

} // namespace tessarune::LocalStores
