#pragma once

#include "controllers/actions/Action.h"

namespace tessarune {

class ASaveCCConfigAccount : public Action {
public:
    explicit ASaveCCConfigAccount(ActionContext context);
};

/// Saves the feature rights and the manager's PIN.
class AAdminParamsSave : public Action {
public:
    explicit AAdminParamsSave(ActionContext context);
};

/// Copies this account's settings to other accounts.
class AToolAccountCopy : public Action {
public:
    AToolAccountCopy(ActionContext context, const Record& request);
};

/// Checks the credentials of another account, for the copy tool.
class AToolCheckLogin : public Action {
public:
    AToolCheckLogin(ActionContext context, const Record& credentials);
};

} // namespace tessarune
