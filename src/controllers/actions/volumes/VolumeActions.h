#pragma once

#include "controllers/actions/Action.h"

namespace tessarune {

class ASaveCCVolGroup : public Action {
public:
    ASaveCCVolGroup(ActionContext context, const Shared<CCVolGroupeItem>& group);
};

class ADelCCVolsGroup : public Action {
public:
    ADelCCVolsGroup(ActionContext context, const Shared<CCVolGroupeItem>& group);
};

/// Saves a volume point, new or not.
class ASaveCCVolsNew : public Action {
public:
    ASaveCCVolsNew(ActionContext context, const Shared<CCVolumeItem>& point);
};

class ADelCCVol : public Action {
public:
    ADelCCVol(ActionContext context, const Shared<CCVolumeItem>& point);
};

/// Copies one weekday of a group to others. Every group and point is then a new record, and takes effect at the next
/// minute.
class ADupliqueVolume : public Action {
public:
    ADupliqueVolume(ActionContext context, const Record& request);
};

} // namespace tessarune
