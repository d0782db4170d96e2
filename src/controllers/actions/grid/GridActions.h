#pragma once

#include "controllers/actions/Action.h"

namespace tessarune {

class ASaveCCModelGroup : public Action {
public:
    ASaveCCModelGroup(ActionContext context, const Shared<CCModelGroupeItem>& grid);
};

/// Also removes the grid's favourite. Its elements stay in the list, where no grid leads to them any more.
class ADelCCModelGroup : public Action {
public:
    ADelCCModelGroup(ActionContext context, const Shared<CCModelGroupeItem>& grid);
};

class AAddGridElements : public Action {
public:
    AAddGridElements(ActionContext context, const Record& request);
};

class ADelCCModel : public Action {
public:
    ADelCCModel(ActionContext context, const Shared<CCModelItem>& element);
};

/// Sends hours that the editor already shows, and so announces nothing.
class ASaveCCModelHour : public Action {
public:
    ASaveCCModelHour(ActionContext context, const Record& request);
};

/// Copies one weekday of a grid to others. Every grid and element is then a new record.
class ADupliqueGrid : public Action {
public:
    ADupliqueGrid(ActionContext context, const Record& request);
};

} // namespace tessarune
