/*
 * Switches the settings window between its pages and saves the form as a whole. A save stops at
 * the first failed check; otherwise the sections are written into the core's account and sent, and
 * the rest waits until ACCOUNT_SAVED comes back with this window as its caller. Then the fallback
 * music starts again if its choice changed, and the window closes, or asks for a restart when
 * other credentials were entered.
 */
#include "views/popups/settings/PopUpParamsPresenter.h"

#include "controllers/Engine.h"
#include "controllers/MQTTControl.h"
#include "controllers/RadioCore.h"
#include "controllers/SynchroSecours.h"
#include "events/RadioEvents.h"
#include "models/AdminParamsItem.h"
#include "models/CCConfig.h"
#include "platform/alerts/Alerts.h"
#include "views/base/WindowStack.h"
#include "views/popups/settings/fallback/PopUpSecoursPresenter.h"

namespace tessarune {

PopUpParamsPresenter::PopUpParamsPresenter(const ViewContext& context)
    : WindowPresenter(context, Cover::All), remoteControl_(core().account().mqtt_en),
      offersFallback_(core().account().activity != u"_halvern_") {
    connect(&manager_, &ManagerPresenter::admitted, this, [this] { enter(Admin); });
    connect(&manager_, &ManagerPresenter::finished, this, &PopUpParamsPresenter::showForm);
    connect(&logos_, &LogosPresenter::picturesChanged, &standby_, &StandbyLookPresenter::setSeeMode);
    listen(RadioEvents::ACCOUNT_SAVED, [this](const auto&, const QObject* caller) {
        if (caller == this)
            handler_account_saved();
    });
}

void PopUpParamsPresenter::enter(State state) {
    // The tool ignores the service's answers while it is off the screen, so each page change has
    // to tell it.
    if (accountCopy_)
        accountCopy_->setOnScreen(state == AccountCopy);
    change(state_, state, &PopUpParamsPresenter::stateChanged);
}

void PopUpParamsPresenter::showAccountCopy() {
    if (!offersAccountCopy())
        return;
    // Made before enter(), because accountCopy is announced by stateChanged and would otherwise
    // still read null. Later visits reuse the same tool, with its selection and ticks.
    if (!accountCopy_)
        accountCopy_ = new AccountCopyToolPresenter(this, [this] { showForm(); });
    enter(AccountCopy);
}

bool PopUpParamsPresenter::startAtLogin() const {
    return core().airGetStartAtLogin();
}

void PopUpParamsPresenter::setStartAtLogin(bool on) {
    core().airSetStartAtLogin(on);
    emit startAtLoginChanged();
}

bool PopUpParamsPresenter::offersStartAtLogin() const {
    return core().airCanPCStartAtLogin();
}

bool PopUpParamsPresenter::offersAccountCopy() const {
    return core().account().account_copy_en;
}

bool PopUpParamsPresenter::offersLogos() const {
    return core().adminParams->has(AdminParamsItem::logo_interface_en);
}

bool PopUpParamsPresenter::offersStandby() const {
    return core().adminParams->has(AdminParamsItem::veille_en);
}

QString PopUpParamsPresenter::problem() const {
    if (account_.lacksActivity())
        return qtTrId("params_err_activite");
    if (const QString ofHours = hours_.problem(); !ofHours.isEmpty())
        return ofHours;
    if (asksForFallback() && fallback_.getSecoursChoice().isEmpty())
        return qtTrId("param__warning_secours_no_choice");
    return {};
}

void PopUpParamsPresenter::ev_clic_save() {
    if (core().isPending(this))
        return;
    if (const QString text = problem(); !text.isEmpty())
        return alert(text);

    CCConfig& config = core().account();
    if (asksForFallback()) {
        // Compared before the configuration is overwritten. The |= keeps an earlier true: if a
        // save that changes the choice from A to B is refused, the next one finds B on both sides,
        // yet the fallback must still restart.
        fallbackChanged_ |= config.secours != fallback_.getSecoursChoice();
        config.secours = fallback_.getSecoursChoice();
    }
    config.tops = hours_.getTops();
    account_.storeActivity(config);
    config.basic_horaires = hours_.openingHours();
    // Compared with the old value, which the assignment below replaces, so an unchanged switch
    // does not run init() again.
    if (remoteControl_ != config.mqtt_en)
        engine().remoteControl().init(remoteControl_);
    config.mqtt_en = remoteControl_;
    core().saveAccount(this);
}

void PopUpParamsPresenter::handler_account_saved() {
    // exchange() reads the flag and lowers it, so a later save with the same choice does not start
    // the music again.
    if (std::exchange(fallbackChanged_, false))
        engine().fallbackMusic().start();
    if (!account_.namesOtherCredentials())
        return close();
    account_.storeCredentials();
    alerts().confirm(qtTrId("params_confirm_restart"), qtTrId("all_confirmation"), this,
                     [this] { core().airApplicationReboot(); });
}

void PopUpParamsPresenter::ev_clicSecours() {
    windows().open<PopUpSecoursPresenter>();
}

} // namespace tessarune
