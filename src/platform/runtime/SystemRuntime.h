#pragma once

#include "platform/runtime/Runtime.h"

namespace tessarune {

class PlayerInstance;

/// The system that the player really runs on. Start at login is the XDG autostart entry of a Linux desktop.
class SystemRuntime final : public Runtime {
public:
    /// `settingsArguments` gives a later start, which will not have this one's environment, the same settings.
    /// `arguments` are this start's own, as given, which a relaunch passes on with its environment. A relaunch lets go
    /// of `instance`, when there is one, for the new process to take it once this one has ended.
    explicit SystemRuntime(QStringList settingsArguments, QStringList arguments = {},
                           PlayerInstance* instance = nullptr)
        : settingsArguments_(std::move(settingsArguments)), arguments_(std::move(arguments)), instance_(instance) {}

    QString version() const override;
    QString runtimeVersion() const override;
    QString osName() const override;
    QString documentsFolder() const override;

    void exit() override;
    bool relaunch(const QStringList& arguments) override;
    void minimise() override;
    bool openAddress(const QString& address) override;

    bool supportsStartAtLogin() const override;
    bool startsAtLogin() const override;
    void setStartAtLogin(bool enabled) override;

private:
    QStringList settingsArguments_;
    QStringList arguments_;
    PlayerInstance* instance_;
};

} // namespace tessarune
