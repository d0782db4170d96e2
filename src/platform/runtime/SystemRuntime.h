#pragma once

#include "platform/runtime/Runtime.h"

#include <optional>

namespace tessarune {

/// The system that the player really runs on. Start at login is the XDG autostart entry of a Linux desktop.
class SystemRuntime final : public Runtime {
public:
    /// `settingsArguments` gives a later start, which will not have this one's environment, the same settings.
    explicit SystemRuntime(QStringList settingsArguments) : settingsArguments_(std::move(settingsArguments)) {}
    /// Relaunches the application when that was asked.
    ~SystemRuntime() override;

    QString version() const override;
    QString runtimeVersion() const override;
    QString osName() const override;
    QString documentsFolder() const override;

    void exit() override;
    void relaunchAfterExit(const QStringList& arguments) override { relaunch_ = arguments; }
    void minimise() override;
    bool openAddress(const QString& address) override;

    bool supportsStartAtLogin() const override;
    bool startsAtLogin() const override;
    void setStartAtLogin(bool enabled) override;

private:
    QStringList settingsArguments_;
    std::optional<QStringList> relaunch_;
};

} // namespace tessarune
