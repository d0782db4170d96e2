#include "views/popups/groups/GroupListPresenter.h"

#include "events/RadioEvents.h"
#include "helpers/Tools.h"

namespace tessarune {

GroupListPresenter::GroupListPresenter(Presenter* editor, Kind& kind)
    : Presenter(editor),
      kind_(kind), rows_{{"name", [](const DatedGroup& group) { return displayLabel(group.label); }},
                         {"start", [](const DatedGroup& group) { return Tools::date2String(group.d1); }},
                         {"end", [](const DatedGroup& group) { return Tools::date2String(group.d2); }},
                         {"isDefault", [](const DatedGroup& group) { return isDefaultLabel(group.label); }}} {
    rows_.setKey(&DatedGroup::id);
    listen(RadioEvents::LANGUE_CHANGED, [this] { rows_.refresh(); });
}

void GroupListPresenter::open(int groupId) {
    rows_.setItems(kind_.allGroups());
    const Shared<DatedGroup> wanted = withId(groupId);
    show(wanted ? wanted : rows_.at(0));
}

void GroupListPresenter::rebind() {
    rows_.setItems(kind_.allGroups());
    const Shared<DatedGroup> successor = shown_ ? withId(shown_->id) : nullptr;
    if (!successor || !form_.isUnsaved())
        return reload();
    shown_ = successor;
    emit shownChanged();
}

bool GroupListPresenter::checkSave() {
    if (!shown_ || !form_.isUnsaved())
        return true;
    if (!kind_.check(*shown_, form_.draft()))
        return false;
    form_.storeIn(*shown_);
    kind_.save(shown_);
    return true;
}

void GroupListPresenter::select(int row) {
    const Shared<DatedGroup> group = rows_.at(row);
    if (group && group != shown_ && checkSave())
        show(group);
}

Shared<DatedGroup> GroupListPresenter::withId(int id) const {
    return rows_.at(rows_.indexWhere([id](const DatedGroup& group) { return group.id == id; }));
}

void GroupListPresenter::show(Shared<DatedGroup> group) {
    if (!group || !shown_ || group->id != shown_->id)
        form_.lockName();
    shown_ = std::move(group);
    if (shown_)
        form_.show(*shown_);
    emit shownChanged();
}

} // namespace tessarune
