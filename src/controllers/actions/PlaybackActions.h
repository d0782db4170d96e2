#pragma once

#include "controllers/actions/Action.h"

namespace tessarune {

/// Finds out whether the service can be reached again: any answer will do.
class ACheckGateway : public Action {
public:
    explicit ACheckGateway(ActionContext context);
};

/// Lists the account's fallback folders and their files. It has no command: see `Controller::start`.
class ALoadCCSecours : public Action {
public:
    explicit ALoadCCSecours(ActionContext context);
};

class ASaveCCConfigLastPlayed : public Action {
public:
    explicit ASaveCCConfigLastPlayed(ActionContext context);
};

class AUpdateCCConfigVols : public Action {
public:
    explicit AUpdateCCConfigVols(ActionContext context);
};

/// Counts one play of a mandatory advertisement.
class AIncrementCCPubCounter : public Action {
public:
    AIncrementCCPubCounter(ActionContext context, const QueueItem& entry);
};

/// Sends a line to the service's log. One that is refused is lost without a word.
class ALogMQTT : public Action {
public:
    ALogMQTT(ActionContext context, const Record& line);
};

} // namespace tessarune
