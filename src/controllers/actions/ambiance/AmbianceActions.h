#pragma once

#include "controllers/actions/Action.h"

namespace tessarune {

/// A new ambiance made from a track also receives the line that the service has composed for it.
class AAmbianceSave : public Action {
public:
    AAmbianceSave(ActionContext context, const Shared<AmbianceItem>& ambiance);
};

/// Also removes the ambiance's favourite, and leaves the record with id 0.
class AAmbianceDel : public Action {
public:
    AAmbianceDel(ActionContext context, const Shared<AmbianceItem>& ambiance);
};

class AAmbianceObjectSave : public Action {
public:
    AAmbianceObjectSave(ActionContext context, const Shared<AmbianceObjectItem>& line);
};

class AAmbianceObjectDel : public Action {
public:
    AAmbianceObjectDel(ActionContext context, const Shared<AmbianceObjectItem>& line);
};

} // namespace tessarune
