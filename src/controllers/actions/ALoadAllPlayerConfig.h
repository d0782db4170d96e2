#pragma once

#include "controllers/actions/Action.h"

namespace tessarune {

/// Loads all that the account plays and edits. Only at LOAD_ALL_PLAYER_CONFIG_RESULT is every collection new.
class ALoadAllPlayerConfig : public Action {
public:
    explicit ALoadAllPlayerConfig(ActionContext context);

private:
    void replaceCollections(const Record& answer);
};

} // namespace tessarune
