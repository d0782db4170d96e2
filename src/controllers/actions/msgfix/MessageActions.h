#pragma once

#include "controllers/actions/Action.h"

namespace tessarune {

/// A new group also receives the copies that the service has made of the slots of the source group.
class ASaveCCMsgsGroup : public Action {
public:
    ASaveCCMsgsGroup(ActionContext context, const MsgsGroupSave& groups);
};

/// The group's slots stay in the messages, where they never fall due again.
class ADelCCMsgsGroup : public Action {
public:
    ADelCCMsgsGroup(ActionContext context, const Shared<CCMsgsGroupeItem>& group);
};

/// Saves a slot, new or not, and moves it under the message chosen for it.
class ASaveCCMsgsNew : public Action {
public:
    ASaveCCMsgsNew(ActionContext context, const Shared<CCMsgsPeriodsItem>& slot);
};

class ADelCCMsgs : public Action {
public:
    ADelCCMsgs(ActionContext context, const Shared<CCMsgsPeriodsItem>& slot);
};

/// Copies one weekday of a group to others. Every group, message and slot is then a new record.
class ADupliqueMsg : public Action {
public:
    ADupliqueMsg(ActionContext context, const Record& request);
};

} // namespace tessarune
