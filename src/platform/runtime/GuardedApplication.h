#pragma once

#include <QGuiApplication>

namespace tessarune {

/// The top-level error handler. An exception that nothing caught while an event, an answer or a timer was being handled
/// is logged and shown in an alert, and the program goes on.
class GuardedApplication final : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace tessarune
