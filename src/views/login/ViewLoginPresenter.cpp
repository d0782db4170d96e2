/*
 * Once the core has started, offers the manager's accounts or, without any, logs in with the
 * stored credentials. Chosen and stored accounts both pass through fillIn, and logIn checks the
 * fields before the core tries them.
 */
#include "views/login/ViewLoginPresenter.h"

#include "controllers/LocalStores.h"
#include "controllers/RadioCore.h"
#include "platform/Platform.h"
#include "platform/stores/Stores.h"
#include "views/base/HelpLink.h"
#include "views/base/WindowStack.h"
#include "views/login/PopUpForgetCredentialsPresenter.h"

namespace tessarune {

ViewLoginPresenter::ViewLoginPresenter(const ViewContext& context) : ViewPresenter(context) {}

void ViewLoginPresenter::entered() {
    // The timer calls this method again, so the check repeats every second until the core is
    // ready.
    if (!core().isCoreStarted)
        return waitForCore_.startOnce(1s);

    change(accounts_, platform().stores.open(LocalStores::MANAGER_LIST).jsonList("ar_logins"),
           &ViewLoginPresenter::accountsChanged);
    // With a manager's list the user chooses, even if credentials are stored.
    if (!accounts_.isEmpty())
        return;
    if (const auto stored = core().getLocalCredentials()) {
        fillIn((*stored)["login"].toText(), (*stored)["pass"].toText());
        logIn();
    }
}

QStringList ViewLoginPresenter::accounts() const {
    QStringList logins;
    for (const Value& account : accounts_)
        logins.append(account["CCC_LOGIN"].toText());
    return logins;
}

void ViewLoginPresenter::chooseAccount(int index) {
    // An index of -1, for no entry, leaves the fields as they are.
    if (index >= 0 && index < accounts_.size())
        fillIn(accounts_[index]["CCC_LOGIN"].toText(), accounts_[index]["CCC_PASS"].toText());
}

void ViewLoginPresenter::fillIn(const QString& login, const QString& password) {
    login_ = login;
    password_.holdStored(password);
    emit credentialsChanged();
}

void ViewLoginPresenter::logIn() {
    // When both fields are empty, only the missing login is reported.
    if (login_.isEmpty())
        alert(qtTrId("all_login_missing"));
    else if (password_.value().isEmpty())
        alert(qtTrId("all_pass_missing"));
    else
        core().tryLogin(login_, password_.value());
}

void ViewLoginPresenter::openHelp() const {
    // The qualified name reaches the free function, which this method's own name would otherwise
    // hide.
    tessarune::openHelp(platform());
}

void ViewLoginPresenter::recoverCredentials() const {
    windows().open<PopUpForgetCredentialsPresenter>();
}

} // namespace tessarune
