#include "controllers/actions/grid/GridActions.h"

#include "controllers/actions/Bookkeeping.h"
#include "events/RadioEvents.h"
#include "models/CCConfig.h"
#include "models/CCModels.h"

namespace tessarune {
namespace {

/// The service describes an element that it has just added by other keys than those of a loaded one.
Shared<CCModelItem> addedElement(const Value& entry) {
    const auto element = std::make_shared<CCModelItem>();
    element->id = entry["id"].toInt();
    element->modgrp_id = entry["modgrp_id"].toInt();
    element->amb_id = entry["amb_id"].toInt();
    element->rad_id = entry["rad_id"].toInt();
    element->label = entry["label"].toText();
    element->labelRadio = entry["labelRadio"].toText();
    element->rad_type = entry["rad_type"].toText();
    element->start = entry["start"].toInt();
    element->end = entry["end"].toInt();
    return element;
}

} // namespace

ASaveCCModelGroup::ASaveCCModelGroup(ActionContext context, const Shared<CCModelGroupeItem>& grid) : Action(context) {
    call("saveCCModelGroup", {grid->object()}, [this, grid, sent = SentRecord(grid)](const Record& answer) {
        if (sent.takeNewId(answer["last_id"]))
            core().cc_models->lstModelsGroupes.append(grid);
        announce(RadioEvents::CC_MODEL_GROUP_SAVED, grid);
    });
}

ADelCCModelGroup::ADelCCModelGroup(ActionContext context, const Shared<CCModelGroupeItem>& grid) : Action(context) {
    call("delCCModelGroup", {grid->object()}, [this, grid](const Record&) {
        account().setFavorisFor(false, 0, 0, grid->id, CCFavorisItem::TYPE_GRID);
        removeRecord(core().cc_models->lstModelsGroupes, grid);
        announce(RadioEvents::CC_MODEL_GROUP_DELETED, grid);
    });
}

AAddGridElements::AAddGridElements(ActionContext context, const Record& request) : Action(context) {
    call("addGridElements", {request}, [this](const Record& answer) {
        for (const Value& entry : answer["ret"].toList())
            core().cc_models->lstModels.append(addedElement(entry));
        announce(RadioEvents::GRID_ELEMENTS_ADDED);
    });
}

ADelCCModel::ADelCCModel(ActionContext context, const Shared<CCModelItem>& element) : Action(context) {
    call("delCCModel", {element->object()}, [this, element](const Record&) {
        removeRecord(core().cc_models->lstModels, element);
        announce(RadioEvents::CC_MODEL_DELETED, element);
    });
}

ASaveCCModelHour::ASaveCCModelHour(ActionContext context, const Record& request) : Action(context) {
    call("saveCCModelHour", {request});
}

ADupliqueGrid::ADupliqueGrid(ActionContext context, const Record& request) : Action(context) {
    call("dupliqueGrid", {request}, [this](const Record& answer) {
        core().cc_models->load(answer);
        announce(RadioEvents::GRID_DUPLIQUED);
    });
}

} // namespace tessarune
