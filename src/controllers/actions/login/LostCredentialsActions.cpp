#include "controllers/actions/login/LostCredentialsActions.h"

#include "events/RadioEvents.h"

namespace tessarune {

AGetInfoFromEmailAbo::AGetInfoFromEmailAbo(ActionContext context, const Record& request) : Action(context) {
    call("getInfoFromEmailAbo", {request},
         [this](const Record& answer) { announce(RadioEvents::GET_INFO_FROM_EMAIL_ABO_RESULT, answer["result"]); });
}

ASendCredentialsForRadio::ASendCredentialsForRadio(ActionContext context, const Record& request) : Action(context) {
    call("sendCredentialsForRadio", {request},
         [this](const Record&) { announce(RadioEvents::CREDENTIALS_FOR_CMDS_SENDED); });
}

} // namespace tessarune
