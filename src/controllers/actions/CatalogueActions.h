#pragma once

#include "controllers/actions/Action.h"

namespace tessarune {

struct CCBlacklistItem;
struct CCFavorisItem;

/// Fetches what the information sheet shows of a radio.
class AGetInfosRadio : public Action {
public:
    AGetInfosRadio(ActionContext context, const Shared<Radio>& radio);
};

/// Sends a change that the account's list of favourites has already taken.
class AUpdateFavoris : public Action {
public:
    AUpdateFavoris(ActionContext context, const Shared<CCFavorisItem>& favourite);
};

/// Sends a change that the account's blacklist has already taken.
class AUpdateBlacklist : public Action {
public:
    AUpdateBlacklist(ActionContext context, const Shared<CCBlacklistItem>& entry);
};

} // namespace tessarune
