#pragma once

#include <QGuiApplication>

#include <exception>

namespace tessarune {

/// The top-level error handler. An exception that nothing caught while an event, an answer or a timer was being handled
/// is logged and shown in an alert, and the program goes on.
class GuardedApplication final : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;

    bool notify(QObject* receiver, QEvent* event) override;

    /// Runs the handling of one event. What it throws is reported, and the handling counts as done: whatever it had
    /// still to do is left undone.
    template <class Handling>
    static bool guard(Handling&& handling) noexcept {
        try {
            return handling();
        } catch (const std::exception& error) {
            reportUncaught(error.what());
        } catch (...) {
            reportUncaught("unknown error");
        }
        return true;
    }

    /// Logs the error and shows it in the alert of an error that nothing caught, from any thread.
    static void reportUncaught(const QString& message) noexcept;
};

} // namespace tessarune
