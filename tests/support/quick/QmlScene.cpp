/*
 * Builds a window around a piece of QML and runs scripts in its root item. The root is created in
 * two phases, so that its properties, parent and size are in place before it completes. Errors in
 * the QML or in a script are thrown as exceptions, which end the test at that point. After each
 * script the scene settles before the result is returned.
 */
#include "support/quick/QmlScene.h"

#include <QQmlComponent>
#include <QQmlExpression>

namespace tessarune::test {
namespace {

// On one line, so that errors give the line numbers of the test's own text.
constexpr auto IMPORTS = "import QtQuick; import QtQuick.Layouts; import Tessarune.Controls; ";

QVariant run(QQuickItem& scope, const QString& script) {
    QQmlExpression expression(qmlContext(&scope), &scope, script);
    const QVariant result = expression.evaluate();
    if (expression.hasError())
        throw std::runtime_error(expression.error().toString().toStdString());
    // JavaScript arrays and objects come wrapped in a QJSValue; unwrapped, they compare with
    // ordinary lists and maps.
    return result.canConvert<QJSValue>() ? result.value<QJSValue>().toVariant() : result;
}

} // namespace

QmlWindow::QmlWindow(const QString& qml, QSize size, const QVariantMap& properties)
    : texts_(Texts::exists() ? nullptr : std::make_unique<Texts>()), engine_(Texts::instance()) {
    quickWindow_.resize(size);
    quickWindow_.contentItem()->setSize(size);

    QQmlComponent component(&engine_);
    component.setData((IMPORTS + qml).toUtf8(), QUrl("qrc:/scene/Scene.qml"));
    root_.reset(
        qobject_cast<QQuickItem*>(component.isReady() ? component.beginCreate(engine_.rootContext()) : nullptr));
    // Covers both QML that does not compile and a root that is no item, for which the cast gives
    // null.
    if (!root_)
        throw std::runtime_error("the scene is not an item: " + component.errorString().toStdString());
    // Required properties must be given between `beginCreate` and `completeCreate`, or completion
    // reports them as missing.
    component.setInitialProperties(root_.get(), properties);
    root_->setParentItem(quickWindow_.contentItem());
    root_->setSize(size);
    component.completeCreate();
    if (component.isError())
        throw std::runtime_error(component.errorString().toStdString());

    // Connected only now, after the first size was set by hand; from here on the root follows the
    // window.
    QObject::connect(&quickWindow_, &QWindow::widthChanged, root_.get(), &QQuickItem::setWidth);
    QObject::connect(&quickWindow_, &QWindow::heightChanged, root_.get(), &QQuickItem::setHeight);
    quickWindow_.setColor(run(*root_, "Theme.ground").value<QColor>());
}

// Members go in reverse order of declaration: the root item before its window, then the engine,
// and the texts after it. Keep that order when adding members.
QmlWindow::~QmlWindow() = default;

QVariant QmlScene::evaluate(const QString& script) {
    const QVariant result = run(root(), script);
    settle();
    return result;
}

} // namespace tessarune::test
