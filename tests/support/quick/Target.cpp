/*
 * Finds the items that a test means by walking the shown part of the scene. A target holds a test
 * and perhaps a scope, itself a target: `matches` first resolves the scope to items, then walks
 * each of them and keeps what passes. The walk in `shownItems` sets the order of the matches.
 */
#include "support/quick/Target.h"

#include "skins/pointer/HitTest.h"

#include <QQuickItem>

namespace tessarune::test {
namespace {

bool isRow(const QQuickItem& item) {
    if (viewAttachment(item))
        return true;
    if (!item.parentItem())
        return false;
    // A repeater puts its items beside itself, under its own parent, so the repeater that made
    // this one is among its siblings.
    for (QQuickItem* sibling : item.parentItem()->childItems()) {
        const int count = sibling->inherits("QQuickRepeater") ? sibling->property("count").toInt() : 0;
        for (int index = 0; index < count; ++index) {
            QQuickItem* row = nullptr;
            // QQuickRepeater is not in Qt's public API, so `itemAt` is called by name.
            QMetaObject::invokeMethod(sibling, "itemAt", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
            if (row == &item)
                return true;
        }
    }
    return false;
}

/// Whether `text` shows in `item` itself or below it, outside any further row.
bool showsDirectly(const QQuickItem& item, const QString& text) {
    // Text found only through a child that is a row belongs to that row. If an outer row holds an
    // inner one with "Jazz", only the inner one shows it directly. `isRow` comes last because it
    // may ask every repeater nearby.
    return shownText(item) == text || std::ranges::any_of(shownChildren(item), [&](const QQuickItem* child) {
               return showsDirectly(*child, text) && !isRow(*child);
           });
}

} // namespace

Target::Target(const QString& objectName)
    : Target(objectName, [objectName](const QQuickItem& item) { return item.objectName() == objectName; }) {}

// The item is only compared by address later, never read, but its name is taken now for the
// description.
Target::Target(const QQuickItem& item)
    : Target(item.objectName().isEmpty() ? item.metaObject()->className() : item.objectName(),
             [wanted = &item](const QQuickItem& candidate) { return &candidate == wanted; }) {}

Target Target::in(const Target& scope) const {
    Target scoped = *this;
    // A new scope goes around the existing one: `a.in(b).in(c)` looks for a in b, and for b in c.
    // This target itself stays unchanged.
    scoped.scope_ = std::make_shared<Target>(scope_ ? scope_->in(scope) : scope);
    return scoped;
}

QList<QQuickItem*> Target::matches(QQuickItem& root) const {
    QList<QQuickItem*> found;
    for (QQuickItem* scope : scope_ ? scope_->matches(root) : QList{&root}) {
        for (QQuickItem* item : shownItems(*scope)) {
            // Scopes may lie within one another and reach the same item twice; it keeps its first
            // place.
            if (test_(*item) && !found.contains(item))
                found.append(item);
        }
    }
    return found;
}

QString Target::description() const {
    return scope_ ? description_ + " in " + scope_->description() : description_;
}

Target named(const QString& objectName) {
    return objectName;
}

Target withText(const QString& text) {
    return {"the text \"" + text + '"', [text](const QQuickItem& item) { return shownText(item) == text; }};
}

Target rowWith(const QString& text) {
    return {"the row with \"" + text + '"',
            [text](const QQuickItem& item) { return showsDirectly(item, text) && isRow(item); }};
}

QList<QQuickItem*> shownItems(QQuickItem& root) {
    QList<QQuickItem*> items{&root};
    QList<QQuickItem*> children = shownChildren(root);
    // A view adds and reuses its rows in any order.
    if (root.parentItem() && root.parentItem()->inherits("QQuickItemView"))
        std::ranges::stable_sort(children, {}, [](QQuickItem* row) { return std::pair(row->y(), row->x()); });
    for (QQuickItem* child : children) {
        // Opacity applies to everything below an item, so at 0 the whole branch is left out.
        if (child->opacity() > 0)
            items += shownItems(*child);
    }
    return items;
}

QString shownText(const QQuickItem& item) {
    // `displayText` is what the field really shows, such as the mask characters of a password.
    if (item.inherits("QQuickTextInput"))
        return item.property("displayText").toString();
    if (item.inherits("QQuickText") || item.inherits("QQuickTextEdit"))
        return item.property("text").toString();
    return {};
}

} // namespace tessarune::test
