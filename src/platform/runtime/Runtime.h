#pragma once

#include <QStringList>

namespace tessarune {

/// What the player asks of the operating system. Every rule that depends on the kind of system reads `osName`.
class Runtime {
public:
    virtual ~Runtime() = default;

    /// The application's version number.
    virtual QString version() const = 0;
    /// The version of the toolkit that it runs on.
    virtual QString runtimeVersion() const = 0;
    /// Such as "Linux 6.1.0", as tablets also say, or "Windows 10".
    virtual QString osName() const = 0;
    virtual QString documentsFolder() const = 0;

    /// Ends the application once control is back in the event loop.
    virtual void exit() = 0;
    /// Starts the application again, with this start's program, arguments and environment and these further
    /// arguments; the new process waits for this one to end before it goes on. False when it could not be started.
    virtual bool relaunch(const QStringList& arguments) = 0;
    virtual void minimise() = 0;
    /// Hands an address to the system: a page, a mail or telephone link, the package installer. False when refused.
    virtual bool openAddress(const QString& address) = 0;

    virtual bool supportsStartAtLogin() const = 0;
    virtual bool startsAtLogin() const = 0;
    /// A refusal of the system shows only in `startsAtLogin`.
    virtual void setStartAtLogin(bool enabled) = 0;
};

} // namespace tessarune
