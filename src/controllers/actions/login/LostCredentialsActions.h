#pragma once

#include "controllers/actions/Action.h"

namespace tessarune {

/// Finds the customer who is registered under an e-mail address.
class AGetInfoFromEmailAbo : public Action {
public:
    AGetInfoFromEmailAbo(ActionContext context, const Record& request);
};

/// Has the service e-mail that customer's credentials.
class ASendCredentialsForRadio : public Action {
public:
    ASendCredentialsForRadio(ActionContext context, const Record& request);
};

} // namespace tessarune
