#pragma once

#include <QList>
#include <QPointF>

#include <functional>

class QObject;
class QQuickItem;

namespace tessarune {

/// The children that are drawn, from the bottom up: not the hidden ones, nor the rows that a list keeps for reuse.
QList<QQuickItem*> shownChildren(const QQuickItem& item);

/// The object through which a list or a grid tells `item` about itself; null unless `item` is one of its rows.
QObject* viewAttachment(const QQuickItem& item);

/// The item on top at a point of the scene, among those that are `wanted` and those that would take a press there.
/// A modal pop-up takes every press that nothing above it has taken.
QQuickItem* topItemAt(QQuickItem& root, QPointF scenePoint, const std::function<bool(const QQuickItem&)>& wanted);

} // namespace tessarune
