/*
 * Joins picture, name and period form, day bar, element list and add panel around one programme
 * record, ccmgi_. Day changes and service events lead to showElements(), which fetches the
 * elements for the current day. A tile pressed in the add panel reaches addElement(), which sends
 * the request and keeps it in awaited_ until a fetched list contains the result. The form is
 * checked and stored only on leaving, through mayLeave() and save().
 */
#include "views/popups/grid/PopGridEditPresenter.h"

#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "models/CCConfig.h"
#include "models/CCModels.h"
#include "views/base/WindowStack.h"
#include "views/popups/grid/GridRules.h"
#include "views/popups/groups/PopDupliquerSemainePresenter.h"
#include "views/popups/pictures/PopPictureSelectorPresenter.h"

namespace tessarune {

PopGridEditPresenter::PopGridEditPresenter(const ViewContext& context, Shared<CCModelGroupeItem> grid,
                                           Shared<GridEditorMemory> memory)
    : EditorPresenter(context), memory_(std::move(memory)), picture_(this, PopPictureSelectorPresenter::MODE_PIC_GRID) {
    // Must precede the connections below: restoring the day can emit dayChanged, and
    // showElements() dereferences ccmgi_, which is still null at this point.
    resumeAsLeft();

    using namespace RadioEvents;
    listen(CC_MODEL_DELETED, &PopGridEditPresenter::showElements);
    listen(GRID_ELEMENTS_ADDED, &PopGridEditPresenter::showElements);
    listen(LOAD_ALL_PLAYER_CONFIG_RESULT, &PopGridEditPresenter::followReplacedRecords);
    listen(GRID_DUPLIQUED, &PopGridEditPresenter::followReplacedRecords);
    listen(LANGUE_CHANGED, &PopGridEditPresenter::titleChanged);
    onAddPanel_ += addPanel_.events().listen(GRID_ADD_ELEMENT, this, &PopGridEditPresenter::addElement);

    connect(&picture_, &PictureChoicePresenter::edited, &form_, &GroupFormPresenter::markUnsaved);
    connect(&days_, &DayBarPresenter::dayChanged, this, &PopGridEditPresenter::showElements);
    connect(&days_, &DayBarPresenter::copyRequested, this,
            [this] { windows().open<PopDupliquerSemainePresenter>(days_.value(), ccmgi_); });

    setCcmgi(std::move(grid));
}

void PopGridEditPresenter::setCcmgi(Shared<CCModelGroupeItem> grid) {
    ccmgi_ = std::move(grid);
    // What was awaited belongs to the former programme.
    awaited_.reset();
    picture_.edit(ccmgi_);
    form_.show(*ccmgi_);
    emit titleChanged();
    showElements();
    addPanel_.setCcmgi(*ccmgi_);
}

QString PopGridEditPresenter::title() const {
    return displayLabel(ccmgi_->label);
}

void PopGridEditPresenter::play() {
    if (core().cconfig)
        core().playGrid(*ccmgi_);
}

bool PopGridEditPresenter::mayLeave() {
    // An unchanged form leaves without checks; otherwise a failed check keeps the editor open.
    return !form_.isUnsaved() || save();
}

bool PopGridEditPresenter::save() {
    using namespace GroupChecks;
    const GroupDraft& draft = form_.draft();
    // Only a programme without an id yet must hold an element; one already saved may be empty.
    const Verdict newOneFilled{ccmgi_->id != 0 || !core().GridIsEmpty(*ccmgi_), qtTrId("grid_err_add_sugg_or_amb")};
    // The order matters: passes() alerts only about the first failure. The form reaches the record
    // after all checks have passed, so a refused save leaves the record unchanged.
    if (!passes({nameGiven(draft, qtTrId("grid_err_no_name")), nameFree(core().GridCheckName(*ccmgi_, draft.name)),
                 periodInOrder(draft), bothDatesOrNone(draft),
                 periodFree(draft, datedGroups(core().cc_models->lstModelsGroupes), ccmgi_->id), newOneFilled},
                alerts()))
        return false;
    form_.storeIn(*ccmgi_);
    core().GridSave(ccmgi_);
    return true;
}

void PopGridEditPresenter::resumeAsLeft() {
    days_.setIndex(memory_->dayIndex.value_or(days_.index()));
    // The connection below catches later changes only, so the starting day is stored here. First
    // opened on a Wednesday, the memory holds 2, and a later opening on a Friday still shows
    // Wednesday.
    memory_->dayIndex = days_.index();
    connect(&days_, &DayBarPresenter::dayChanged, this, [this] { memory_->dayIndex = days_.index(); });

    if (memory_->nameUnlocked)
        form_.unlockName();
    // The flag is only ever set: a change signalled while the name is locked does not clear it.
    connect(&form_, &GroupFormPresenter::changed, this, [this] { memory_->nameUnlocked |= form_.nameEditable(); });
}

void PopGridEditPresenter::showElements() {
    elements_.show(core().GridGetDataProvider(*ccmgi_, days_.value()));
    // awaited_ survives a list that lacks the new element, for instance after a change of day
    // before the answer, and is tried again with the next one.
    if (awaited_ && elements_.markAdded(*awaited_))
        awaited_.reset();
}

// A save made on the former record would reach the service, but not the lists of this device.
void PopGridEditPresenter::followReplacedRecords() {
    // Moves the editor to the record that now stands for the same id; if there is none, the former
    // one is kept. With unsaved edits the form keeps its draft, and only the picture is carried
    // over, since it is held by the record and not by the draft. This must happen before ccmgi_ is
    // replaced. The add panel needs no call, as it knows the programme by id alone.
    if (const auto fresh = core().cc_models->lstModelsGroupes.findById(ccmgi_->id)) {
        if (form_.isUnsaved())
            fresh->picnum = ccmgi_->picnum;
        else
            form_.show(*fresh);
        ccmgi_ = fresh;
        picture_.edit(ccmgi_);
        emit titleChanged();
    }
    showElements();
}

void PopGridEditPresenter::addElement(const Shared<CCModelItem>& element) {
    // The new element holds no hour yet, and would be hidden.
    elements_.setHideEmpty(false);
    if (!core().cconfig)
        return;
    // Set before the request, so that it is in place whenever the answer arrives.
    awaited_ = element;
    core().GridAddElements(addElementRequest(*element, core().cconfig->clientid));
}

} // namespace tessarune
