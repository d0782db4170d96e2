#include "views/popups/groups/GroupFormPresenter.h"

#include "events/RadioEvents.h"

namespace tessarune {

GroupFormPresenter::GroupFormPresenter(Presenter* editor) : Presenter(editor) {
    listen(RadioEvents::LANGUE_CHANGED, &GroupFormPresenter::changed);
}

void GroupFormPresenter::show(const DatedGroup& group) {
    draft_ = {group.label, group.d1, group.d2};
    isDefault_ = isDefaultLabel(group.label);
    unsaved_ = false;
    emit changed();
}

void GroupFormPresenter::storeIn(DatedGroup& group) {
    group.label = draft_.name;
    group.d1 = draft_.d1;
    group.d2 = draft_.d2;
    unsaved_ = false;
}

void GroupFormPresenter::typeName(const QString& name) {
    draft_.name = name;
    edited();
    emit nameTyped(name);
}

void GroupFormPresenter::setStart(Day day) {
    draft_.d1 = day.date();
    edited();
}

void GroupFormPresenter::setEnd(Day day) {
    draft_.d2 = day.date();
    edited();
}

void GroupFormPresenter::edited() {
    markUnsaved();
    emit changed();
}

} // namespace tessarune
