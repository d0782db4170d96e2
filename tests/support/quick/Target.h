#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QQuickItem;

namespace tessarune::test {

/// Says which items a test means: `"btn_save"`, `withText("Jazz")`, `named("btn_delete").in(rowWith("Jazz"))`.
class Target {
public:
    using Test = std::function<bool(const QQuickItem&)>;

    Target(const char* objectName) : Target(QString(objectName)) {}
    Target(const QString& objectName);
    Target(const QQuickItem& item);
    Target(QString description, Test test) : description_(std::move(description)), test_(std::move(test)) {}

    /// The same, looked for only inside `scope`.
    Target in(const Target& scope) const;

    /// The matches that are shown, in the order of the scene.
    QList<QQuickItem*> matches(QQuickItem& root) const;
    QString description() const;

private:
    QString description_;
    Test test_;
    std::shared_ptr<const Target> scope_;
};

Target named(const QString& objectName);
/// A label or a field that shows exactly this text.
Target withText(const QString& text);
/// The row of a list, a grid or a repeater that shows this text; of nested rows, the innermost.
Target rowWith(const QString& text);

/// `root` and everything shown in it, in the order of the scene. What is scrolled out of sight counts as shown.
QList<QQuickItem*> shownItems(QQuickItem& root);
/// What a label or a field shows; null for any other item.
QString shownText(const QQuickItem& item);

} // namespace tessarune::test
