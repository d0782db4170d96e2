/*
 * Works in two steps, each answered by an event: send looks up the subscription of the address,
 * and askForCredentials then requests the e-mail for the clientid it received. The last event
 * confirms the sending and closes the window.
 */
#include "views/login/PopUpForgetCredentialsPresenter.h"

#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "helpers/Tools.h"
#include "views/base/WindowStack.h"

#include <QQuickWindow>

namespace tessarune {

PopUpForgetCredentialsPresenter::PopUpForgetCredentialsPresenter(const ViewContext& context)
    : WindowPresenter(context), behind_(windows().stage().window()->grabWindow()) {
    listen(RadioEvents::GET_INFO_FROM_EMAIL_ABO_RESULT, &PopUpForgetCredentialsPresenter::askForCredentials);
    listen(RadioEvents::CREDENTIALS_FOR_CMDS_SENDED, &PopUpForgetCredentialsPresenter::confirmSending);
}

void PopUpForgetCredentialsPresenter::send() {
    // An address that fails this test gets an alert, and no request goes out.
    if (Tools::isEmailvalide(email_))
        core().getInfoEmailAbo(email_);
    else
        alert(qtTrId("login_email_err"));
}

void PopUpForgetCredentialsPresenter::askForCredentials(const Value& subscription) {
    // A clientid of 0 stands for no subscription; the window stays open for another address.
    if (subscription["clientid"].toInt() == 0)
        alert(qtTrId("login_email_not_found"));
    else
        core().sendCredentialForRadio({{"clientid", subscription["clientid"]}, {"email", email_}});
}

void PopUpForgetCredentialsPresenter::confirmSending() {
    alert(qtTrId("login_credential_send_email") + ' ' + email_);
    close();
}

} // namespace tessarune
