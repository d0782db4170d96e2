/*
 * Holds the chosen weekday as a position in the core's ac_days, from which the day numbers and
 * labels are read. The index must therefore stay a valid position in that list.
 */
#include "views/popups/groups/DayBarPresenter.h"

#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "platform/clock/Clock.h"
#include "views/base/Labels.h"

namespace tessarune {

// Qt counts Monday as 1, so a Wednesday gives 3 - 1 = 2.
DayBarPresenter::DayBarPresenter(Presenter* editor)
    : Presenter(editor), index_(clock().now().date().dayOfWeek() - Qt::Monday) {
    listen(RadioEvents::LANGUE_CHANGED, &DayBarPresenter::labelsChanged);
}

int DayBarPresenter::value() const {
    return core().ac_days.at(index_).value;
}

int DayBarPresenter::lun1() const {
    return core().ac_days.at(index_).lun1;
}

QStringList DayBarPresenter::labels() const {
    return labelsOf(core().ac_days);
}

QStringList DayBarPresenter::shortLabels() const {
    QStringList shortened = labels();
    for (QString& label : shortened)
        label.truncate(3);
    return shortened;
}

} // namespace tessarune
