#pragma once

#include "platform/texts/Texts.h"
#include "skins/InterfaceEngine.h"
#include "support/quick/Touchscreen.h"
#include "support/quick/WarningTrap.h"

#include <memory>

namespace tessarune::test {

/// A window that shows a piece of QML. It builds the `Texts` unless the test already has.
class QmlWindow {
protected:
    QmlWindow(const QString& qml, QSize size, const QVariantMap& properties);
    ~QmlWindow();

    WarningTrap warnings_;
    std::unique_ptr<Texts> texts_;
    InterfaceEngine engine_;
    QQuickWindow quickWindow_;
    std::unique_ptr<QQuickItem> root_;
};

/// A piece of QML on a touch screen of its own; any warning fails the test. The QML needs no import for QtQuick,
/// QtQuick.Layouts and Tessarune.Controls. Its root item fills the window and starts with `properties`.
///
///     QmlScene scene(R"(Item { property int taps; ButtonSkin { objectName: "ok"; onClicked: parent.taps++ } })");
///     scene.tap("ok");
///     EXPECT_EQ(scene.evaluate("taps"), 1);
class QmlScene : private QmlWindow, public Touchscreen {
public:
    explicit QmlScene(const QString& qml, QSize size = {1280, 800}, const QVariantMap& properties = {})
        : QmlWindow(qml, size, properties), Touchscreen(quickWindow_) {}

    QQuickItem& root() const { return *root_; }
    QQmlEngine& engine() { return engine_; }
    WarningTrap& warnings() { return warnings_; }
    /// Runs JavaScript in the root item, where the scene's ids are known.
    QVariant evaluate(const QString& script);
};

} // namespace tessarune::test
