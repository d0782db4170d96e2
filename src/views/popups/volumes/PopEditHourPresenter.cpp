/*
 * Edits an hour and a minute copied from a volume point and gives the result back through a
 * signal, without touching the point itself.
 */
#include "views/popups/volumes/PopEditHourPresenter.h"

#include "controllers/RadioCore.h"
#include "models/CCVols.h"
#include "views/base/Labels.h"

namespace tessarune {

PopEditHourPresenter::PopEditHourPresenter(const ViewContext& context, const CCVolumeItem& vi)
    : WindowPresenter(context), hour_(vi.getHour()), minute_(vi.getMin()) {}

QStringList PopEditHourPresenter::hours() const {
    return labelsOf(core().ac_hours);
}

QStringList PopEditHourPresenter::minutes() const {
    return labelsOf(core().ac_mins);
}

void PopEditHourPresenter::dismiss() {
    // A negative row counts as zero: 8 and 30 give 30600, while -1 and 30 give 1800. The time is
    // sent before the window closes.
    emit chosen(std::max(hour_, 0) * 3600 + std::max(minute_, 0) * 60);
    close();
}

QPointF PopEditHourPresenter::place(QSizeF size, QSizeF area) const {
    constexpr qreal BOTTOM_MARGIN = 20;
    return placeAtTouch({size.width() / 2, size.height()}, area, BOTTOM_MARGIN);
}

} // namespace tessarune
