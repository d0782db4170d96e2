#include "controllers/LocalStores.h"

#include "platform/Json.h"
#include "platform/stores/Stores.h"

namespace tessarune::LocalStores {

bool isFirstRun(Stores& stores) {
    const Value videoDue = stores.open(CONFIG).value("welcome_video");
    return videoDue.isNone() || videoDue.isTruthy();
}

bool refreshManagerList(Stores& stores, const QString& managerKey, const ValueList& accounts) {
    Store& store = stores.open(MANAGER_LIST);
    if (!store.contains("ar_logins") || store.value("cli_niv_acces").toText() != managerKey)
        return false;
    store.set("ar_logins", store.sealed(QString::fromUtf8(Json::write(accounts))));
    return true;
}

} // namespace tessarune::LocalStores
