#include "platform/runtime/GuardedApplication.h"

#include "platform/alerts/Alerts.h"
#include "platform/console/LogChannel.h"

namespace tessarune {
namespace {

void report(const QString& message) {
    constexpr LogChannel LOG{"Application"};
    const QString error = "Error: " + message;
    LOG.error("UncaughtErrorEvent " + error);
    LOG.error(message + ' ' + error);
    if (Alerts::exists())
        Alerts::instance().show("Erreur ", error);
}

void reportFromMainThread(const QString& message) {
    QMetaObject::invokeMethod(qApp, [message] { report(message); });
}

} // namespace

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QGuiApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        reportFromMainThread(error.what());
    }
    return true;
}

} // namespace tessarune
