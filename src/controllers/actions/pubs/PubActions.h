#pragma once

#include "controllers/actions/Action.h"

namespace tessarune {

/// Sends a slot's plays an hour and its switch, which the editor has already changed.
class AUpdateCCPubsNbr : public Action {
public:
    AUpdateCCPubsNbr(ActionContext context, const Shared<CCPubItem>& slot);
};

/// Lists the media of a folder slot, each marked as blacklisted or not.
class ALoadMediasForBL : public Action {
public:
    ALoadMediasForBL(ActionContext context, const Shared<CCPubItem>& slot);
};

class APubPeriodSave : public Action {
public:
    APubPeriodSave(ActionContext context, const Shared<CCPubsPeriodsItem>& period);
};

class ADeletePubPeriod : public Action {
public:
    ADeletePubPeriod(ActionContext context, const Shared<CCPubsPeriodsItem>& period);
};

} // namespace tessarune
