/*
 * Puts a guard around event delivery, so that an exception from a handler ends as a log entry and,
 * where alerts exist, an alert.
 */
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

} // namespace

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    return guard([&] { return QGuiApplication::notify(receiver, event); });
}

// On the main thread the report runs at once; from another thread it is queued there with its own
// copy of the message.
void GuardedApplication::reportUncaught(const QString& message) noexcept {
    // The alerts and the console belong to the main thread.
    QMetaObject::invokeMethod(qApp, [message] { report(message); });
}

} // namespace tessarune
