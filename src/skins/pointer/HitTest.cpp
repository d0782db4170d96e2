/*
 * Finds the item under a scene point by walking the item tree depth first, front to back.
 * `topItemAt` goes through what `shownChildren` returns in reverse drawing order, and falls back
 * on the item itself when no child is hit. `shownChildren` leaves out hidden items and, for a view
 * that reuses its rows, those that `isPooled` finds no longer in place.
 */
#include "skins/pointer/HitTest.h"

#include <QQuickItem>

#include <algorithm>

// Qt Quick's own item classes are private, so they are recognised by name.

namespace tessarune {
namespace {

/// A row kept for reuse stays visible where it last stood; only its view knows that it is no longer there.
bool isPooled(const QQuickItem& row, QQuickItem& view) {
    if (!viewAttachment(row) || row.size().isEmpty())
        return false;
    // `itemAt` answers with rows only, so without this check these items would pass for pooled
    // ones.
    for (const char* fixture : {"headerItem", "footerItem", "highlightItem"}) {
        if (view.property(fixture).value<QQuickItem*>() == &row)
            return false;
    }
    // The view is asked at the row's centre: a row at y 100 with height 40 is looked up at y 120.
    // Another row there, or none, means that this one is pooled.
    QQuickItem* there = nullptr;
    QMetaObject::invokeMethod(&view, "itemAt", Q_RETURN_ARG(QQuickItem*, there),
                              Q_ARG(qreal, row.x() + row.width() / 2), Q_ARG(qreal, row.y() + row.height() / 2));
    return there != &row;
}

bool takesPresses(const QQuickItem& item) {
    if (!item.isEnabled() || item.acceptedMouseButtons() == Qt::NoButton || item.inherits("QQuickText") ||
        item.inherits("QQuickOverlay"))
        return false;
    // Any pointer handler makes its item accept all buttons, even one that only watches.
    const auto watches = [](const QObject* child) {
        return child->inherits("QQuickHoverHandler") || child->inherits("QQuickPointHandler");
    };
    // A plain item whose one handler is a `QQuickHoverHandler` is passed over, while a control or
    // a mouse area with the same handler still counts.
    return item.inherits("QQuickControl") || item.inherits("QQuickMouseArea") ||
           std::ranges::none_of(item.children(), watches);
}

bool isModalPopup(const QQuickItem& item) {
    return item.inherits("QQuickPopupItem") && item.parent() && item.parent()->property("modal").toBool();
}

} // namespace

QList<QQuickItem*> shownChildren(const QQuickItem& item) {
    QQuickItem* view = item.parentItem();
    const bool holdsRows = view && view->inherits("QQuickItemView") && view->property("reuseItems").toBool();
    QList<QQuickItem*> children = item.childItems();
    children.removeIf([&](QQuickItem* child) { return !child->isVisible() || (holdsRows && isPooled(*child, *view)); });
    // Stable, so that siblings of equal z keep their order: z values 0, 1, 0 give the first, the
    // third, then the second.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return children;
}

QObject* viewAttachment(const QQuickItem& item) {
    const auto found =
        std::ranges::find_if(item.children(), [](QObject* child) { return child->inherits("QQuickItemViewAttached"); });
    return found == item.children().end() ? nullptr : *found;
}

QQuickItem* topItemAt(QQuickItem& root, QPointF scenePoint, const std::function<bool(const QQuickItem&)>& wanted) {
    const bool inside = root.contains(root.mapFromScene(scenePoint));
    // Children may stick out of an item that does not clip, so they are searched even when the
    // point is outside it.
    if (inside || !root.clip()) {
        const QList<QQuickItem*> children = shownChildren(root);
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (QQuickItem* hit = topItemAt(**child, scenePoint, wanted))
                return hit;
        }
    }
    // A modal pop-up is returned even for a point outside it, but only after its own children.
    // Null sends the caller on to the next sibling below.
    return (inside && (wanted(root) || takesPresses(root))) || isModalPopup(root) ? &root : nullptr;
}

} // namespace tessarune
