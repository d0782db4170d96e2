/*
 * Loads the QML file named after the presenter's type and hands over the result as an owned item.
 */
#include "views/base/Screen.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace tessarune {

std::unique_ptr<QQuickItem> drawPresenter(Presenter& presenter, QQmlEngine& qml, QQuickItem& parent) {
    const QString type = presenter.qmlType();
    QQmlComponent component(&qml, QUrl("qrc:/qml/Tessarune/Views/" + type + ".qml"));
    // Given before the bindings are first evaluated, so they find the presenter and the parent
    // already set.
    const QVariantMap properties{
        {"objectName", type}, {"parent", QVariant::fromValue(&parent)}, {"presenter", QVariant::fromValue(&presenter)}};
    QObject* created = component.isReady() ? component.createWithInitialProperties(properties) : nullptr;
    if (!created)
        qWarning("%s", qPrintable(component.errorString()));
    return std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem*>(created));
}

} // namespace tessarune
