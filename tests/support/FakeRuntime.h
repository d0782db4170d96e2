#pragma once

#include "platform/runtime/Runtime.h"

#include <optional>

namespace tessarune::test {

/// A system that only notes what is asked of it, under whichever name the test gives it.
struct FakeRuntime final : Runtime {
    QString os = "Linux 6.1";
    QString documents;
    bool exited = false;
    /// The further arguments of the start that it was asked for, once asked.
    std::optional<QStringList> relaunched;
    bool canRelaunch = true;
    bool minimised = false;
    QStringList opened;
    bool canStartAtLogin = true;
    bool startAtLogin = false;

    QString version() const override { return "1.0.0"; }
    QString runtimeVersion() const override { return "6.4"; }
    QString osName() const override { return os; }
    QString documentsFolder() const override { return documents; }

    void exit() override { exited = true; }
    bool relaunch(const QStringList& arguments) override {
        relaunched = arguments;
        return canRelaunch;
    }
    void minimise() override { minimised = true; }
    bool openAddress(const QString& address) override {
        opened.append(address);
        return true;
    }

    bool supportsStartAtLogin() const override { return canStartAtLogin; }
    bool startsAtLogin() const override { return startAtLogin; }
    void setStartAtLogin(bool enabled) override { startAtLogin = enabled && canStartAtLogin; }
};

} // namespace tessarune::test
