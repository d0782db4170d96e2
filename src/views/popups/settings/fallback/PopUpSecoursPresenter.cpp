/*
 * Lets the fallback folders be picked apart from the settings window, writes the choice into the
 * account and starts the fallback music once the save is reported.
 */
#include "views/popups/settings/fallback/PopUpSecoursPresenter.h"

#include "controllers/Engine.h"
#include "controllers/RadioCore.h"
#include "controllers/SynchroSecours.h"
#include "events/RadioEvents.h"
#include "models/CCConfig.h"
#include "views/base/WindowStack.h"

#include <QQuickWindow>

namespace tessarune {

PopUpSecoursPresenter::PopUpSecoursPresenter(const ViewContext& context)
    : WindowPresenter(context), behind_(windows().stage().window()->grabWindow()) {
    // Other callers can save the account too, so only a save that names this window as its caller
    // starts the music and closes it.
    listen(RadioEvents::ACCOUNT_SAVED, [this](const auto&, const QObject* caller) {
        if (caller == this)
            handler_account_saved();
    });
}

void PopUpSecoursPresenter::ev_clic_valide() {
    if (core().isPending(this))
        return;
    if (choice_.offersAny()) {
        // An empty choice is refused only when folders are offered; with none on offer, the stored
        // text stays untouched and the account is still saved.
        if (choice_.getSecoursChoice().isEmpty())
            return alert(qtTrId("warning_secours_no_choice"));
        core().account().secours = choice_.getSecoursChoice();
    }
    core().saveAccount(this);
}

void PopUpSecoursPresenter::handler_account_saved() {
    engine().fallbackMusic().start();
    close();
}

} // namespace tessarune
