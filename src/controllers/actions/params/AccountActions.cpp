#include "controllers/actions/params/AccountActions.h"

#include "events/RadioEvents.h"
#include "models/AdminParamsItem.h"
#include "models/CCConfig.h"

namespace tessarune {

ASaveCCConfigAccount::ASaveCCConfigAccount(ActionContext context) : Action(context) {
    call("saveCCConfigAccount", {account().object()},
         [this](const Record&) { announce(RadioEvents::ACCOUNT_SAVED, {}, caller()); });
}

AAdminParamsSave::AAdminParamsSave(ActionContext context) : Action(context) {
    call("adminParamsSave", {core().adminParams->object(account().clientid)},
         [this](const Record&) { announce(RadioEvents::ADMIN_PARAMS_SAVED); });
}

AToolAccountCopy::AToolAccountCopy(ActionContext context, const Record& request) : Action(context) {
    call("toolAccountCopy", {request},
         [this](const Record& answer) { announce(RadioEvents::TOOL_ACCOUNT_COPY_RESULT, answer["result"]); });
}

AToolCheckLogin::AToolCheckLogin(ActionContext context, const Record& credentials) : Action(context) {
    call("toolCheckLogin", {credentials},
         [this](const Record& answer) { announce(RadioEvents::TOOL_CHECK_LOGIN_RESULT, answer["result"]); });
}

} // namespace tessarune
