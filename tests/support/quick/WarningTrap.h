#pragma once

#include <QMutex>
#include <QStringList>

namespace tessarune::test {

/// While it lives, any warning of Qt or of the QML engine fails the running test. Build it before loading QML.
class WarningTrap {
public:
    WarningTrap();
    ~WarningTrap();
    Q_DISABLE_COPY_MOVE(WarningTrap)

    /// Lets through the warnings that contain `text`, for a test that provokes them.
    void allow(const QString& text);

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    WarningTrap* outer_;
    QtMessageHandler passOn_;
    QMutex mutex_;
    QStringList allowed_{"XDG_RUNTIME_DIR"};
};

} // namespace tessarune::test
