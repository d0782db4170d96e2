/*
 * Keeps editable copies of the login, password and activity, filled from the account on
 * construction. Nothing reaches the account until storeActivity() or storeCredentials() is called.
 */
#include "views/popups/settings/form/AccountSectionPresenter.h"

#include "controllers/LocalStores.h"
#include "controllers/RadioCore.h"
#include "helpers/Constants.h"
#include "helpers/Tools.h"
#include "models/CCConfig.h"
#include "platform/Platform.h"
#include "views/base/Labels.h"

namespace tessarune {

AccountSectionPresenter::AccountSectionPresenter(Presenter* window) : Presenter(window) {
    const CCConfig& config = core().account();
    login_ = config.login;
    password_.holdStored(config.pass);
    // Holds a row of the activity list, not the code itself; storeActivity() turns the row back
    // into its code.
    activity_ = Tools::getIndexFromField(RadioCore::ac_activity(), config.activity, &ActivityItem::value);
    LocalStores::adoptManagerList(platform().stores, config.cli_niv_acces, config.ar_niv_acces);
}

QStringList AccountSectionPresenter::accounts() const {
    QStringList logins;
    for (const Value& row : std::as_const(core().account().ar_niv_acces))
        logins.append(row["CCC_LOGIN"].toText());
    return logins;
}

void AccountSectionPresenter::chooseAccount(int row) {
    // QList::value() gives a default Value for a row out of range, so no index check is needed
    // here.
    const Value chosen = core().account().ar_niv_acces.value(row);
    login_ = chosen["CCC_LOGIN"].toText();
    password_.holdStored(chosen["CCC_PASS"].toText());
    emit credentialsChanged();
}

bool AccountSectionPresenter::offersActivity() const {
    const QString& code = core().account().activity;
    // A code is hidden when it starts with an underscore and has more text: "_x" is hidden, while
    // "_" alone and an empty code are offered.
    return code.size() < 2 || !code.startsWith('_');
}

QStringList AccountSectionPresenter::activities() const {
    return labelsOf(RadioCore::ac_activity());
}

void AccountSectionPresenter::storeActivity(CCConfig& config) const {
    // A hidden code has to survive a save, so the config is left as it is when no choice was
    // offered.
    if (offersActivity())
        config.activity = RadioCore::ac_activity().value(activity_).value;
}

bool AccountSectionPresenter::namesOtherCredentials() const {
    return login_ != core().account().login || password_.value() != core().account().pass;
}

void AccountSectionPresenter::storeCredentials() {
    core().saveLocalCredentials(login_, password_.value());
}

} // namespace tessarune
