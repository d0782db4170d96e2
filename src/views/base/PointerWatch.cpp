/*
 * Notes the first point's position at each pointer event that has points, counts presses, and lets
 * every event through.
 */
#include "views/base/PointerWatch.h"

#include <QPointerEvent>

#include <QWindow>
#include <algorithm>

namespace tessarune {

PointerWatch::PointerWatch(QWindow& window) {
    window.installEventFilter(this);
}

bool PointerWatch::eventFilter(QObject*, QEvent* event) {
    if (event->isPointerEvent()) {
        const QList<QEventPoint>& points = static_cast<QPointerEvent*>(event)->points();
        if (!points.isEmpty())
            position_ = points.first().position().toPoint();
        // Counts events, not fingers: two that land in the same event add one.
        if (std::ranges::any_of(points, [](const QEventPoint& point) { return point.state() == QEventPoint::Pressed; }))
            ++presses_;
    }
    return false;
}

} // namespace tessarune
