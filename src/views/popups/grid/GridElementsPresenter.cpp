/*
 * Keeps a programme's elements in two lists: elements_ holds them all as last shown, and rows_
 * holds what the view sees after hiding and sorting. A change of day, hour, sort or filter goes
 * through filterGridDataProvider(), which derives rows_ again from elements_. Sort mode and filter
 * live in the editor's shared memory, not here. Both lists point to the same element objects, so
 * an edit made through a row is seen in both.
 */
#include "views/popups/grid/GridElementsPresenter.h"

#include "controllers/RadioCore.h"
#include "models/CCModels.h"
#include "models/Radio.h"
#include "platform/alerts/Alerts.h"
#include "platform/clock/Clock.h"
#include "views/popups/grid/GridRules.h"

namespace tessarune {
namespace {

/// Long enough to find the new row with the eyes, short enough not to be taken for a selection.
constexpr Milliseconds FRESH_MARK{2500};

} // namespace

GridElementsPresenter::GridElementsPresenter(Presenter* editor, GridEditorMemory& memory)
    : Presenter(editor),
      memory_(memory), rows_{{"label", &CCModelItem::label},
                             {"type", &CCModelItem::type},
                             {"heldHours", heldHours},
                             {"allowedHours", allowedHours},
                             {"runs", [](const CCModelItem& element) { return hourRuns(heldHours(element)); }}} {
    rows_.setKey(&CCModelItem::id);
}

void GridElementsPresenter::setSortMode(int mode) {
    memory_.sortMode = mode;
    filterGridDataProvider();
}

void GridElementsPresenter::setHideEmpty(bool on) {
    memory_.filter_grid_active = on;
    filterGridDataProvider();
}

void GridElementsPresenter::show(SharedList<CCModelItem> elements) {
    elements_ = std::move(elements);
    for (const auto& element : std::as_const(elements_)) {
        // Its source no longer exists.
        if (element->label.isEmpty())
            element->label = "SUPPRIME";
    }
    filterGridDataProvider();
}

// Searches the full list, so an element hidden by the filter is found too. When nothing matches,
// the current mark stays as it is and the caller can try again after the next show().
bool GridElementsPresenter::markAdded(const CCModelItem& asked) {
    const auto added =
        std::ranges::find_if(elements_, [&](const auto& element) { return isAddedFor(*element, asked); });
    if (added == elements_.end())
        return false;
    fresh_ = *added;
    emit changed();
    // The element may be in elements_ but filtered out of rows_; there is then no row to bring
    // into view.
    if (freshRow() >= 0)
        emit freshAdded(freshRow());
    // The timer clears only the mark it was started for. With A added at 0 s and B at 1 s, A's
    // timer fires at 2.5 s, finds B marked and leaves it; B's own timer clears it at 3.5 s.
    clock().after(FRESH_MARK, this, [this, marked = fresh_] {
        if (fresh_ != marked)
            return;
        fresh_.reset();
        emit changed();
    });
    return true;
}

void GridElementsPresenter::toggleHour(int row, int hour) {
    const Shared<CCModelItem> element = rows_.at(row);
    if (!element)
        return;
    // The hour is flipped before the call, which thus receives the element in its new state. The
    // list is rebuilt last, because clearing the only hour can hide the row and a new first hour
    // can move it.
    element->setHour(hour, !element->hour(hour));
    core().GridSelectHour(*element, hour, rows_.items());
    filterGridDataProvider();
}

void GridElementsPresenter::askToDelete(int row) {
    if (const Shared<CCModelItem> element = rows_.at(row)) {
        // The element itself is captured rather than its row number, as the rows may be sorted or
        // filtered anew before the user answers.
        alerts().confirm(qtTrId("all_warning_del_element"), qtTrId("all_confirm_delete"), this,
                         [this, element] { core().GridDelModel(element); });
    }
}

void GridElementsPresenter::showInfo(int row) {
    if (const Shared<CCModelItem> element = rows_.at(row)) {
        const auto radio = std::make_shared<Radio>();
        radio->id = element->rad_id;
        core().showPopRadioInfo(radio, element->type() == CCModelItem::GRID_TYPE_GENRE);
    }
}

void GridElementsPresenter::filterGridDataProvider() {
    // Mode 0 sorts by name; arrangedElements() treats every other value as the sort by first hour.
    rows_.setItems(arrangedElements(elements_, static_cast<GridSort>(sortMode()), hidesEmpty()));
    emit changed();
}

} // namespace tessarune
