/*
 * Holds one choice among a store's groups, both as a text and as a row, which must stay in step.
 * After each reading of the store the held text is looked up again, since its row may have moved
 * or gone.
 */
#include "views/popups/settings/accounts/ListeGroupesPresenter.h"

#include "events/RadioEvents.h"
#include "platform/Platform.h"
#include "views/base/Labels.h"
#include "views/base/WindowStack.h"
#include "views/popups/settings/accounts/PopGroupesPresenter.h"

#include <QPointer>

namespace tessarune {

ListeGroupesPresenter::ListeGroupesPresenter(Presenter* owner, QString type, bool editable)
    : Presenter(owner), type_(std::move(type)), editable_(editable) {
    // The label of the no-group entry is a translated text, so a change of language needs a fresh
    // list.
    listen(RadioEvents::LANGUE_CHANGED, &ListeGroupesPresenter::reloadGroups);
    reloadGroups();
}

QStringList ListeGroupesPresenter::labels() const {
    return labelsOf(groups_);
}

void ListeGroupesPresenter::setSelection(const QString& group) {
    index_ = static_cast<int>(std::ranges::find(groups_, group, &AccountGroup::data) - groups_.begin());
    if (index_ == groups_.size())
        index_ = -1;
    selection_ = index_ < 0 ? QString() : group;
    emit selectionChanged();
}

void ListeGroupesPresenter::reloadGroups() {
    groups_ = AccountGroups::getDataProvider(platform().stores, type_);
    emit groupsChanged();
    setSelection(selection_);
}

void ListeGroupesPresenter::choose(int index) {
    // A row out of range yields an empty group, which leads to row -1 and the empty text. The
    // no-group entry keeps its row but reads as the empty text too, not as its translated label.
    const AccountGroup chosen = groups_.value(index);
    index_ = chosen.label.isEmpty() ? -1 : index;
    selection_ = chosen.data && chosen.data->isEmpty() ? QString() : chosen.label;
    emit selectionChanged();
}

void ListeGroupesPresenter::edit() {
    // The presenter may be gone by the time the editor closes, hence the guarded pointer.
    windows().open<PopGroupesPresenter>(type_, groups_, [self = QPointer(this)] {
        if (self)
            self->reloadGroups();
    });
}

} // namespace tessarune
