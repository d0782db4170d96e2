#pragma once

#include "controllers/actions/Action.h"

namespace tessarune {

/// Logs an account in. Ends in CONFIG_LOADED, or in LOGIN_ERROR with the records left as they were.
class ALoadCCConfig : public Action {
public:
    ALoadCCConfig(ActionContext context, const Record& request);

private:
    void examine(const Record& result);
    void logIn(const Record& result);
    void fillRadios(const Value& records);
};

} // namespace tessarune
