#pragma once

#include <QString>

namespace tessarune {

enum class LogLevel { Debug, Info, Warn, Error };

/// A named channel of the debug console. Main thread only; lines written while no console lives are dropped.
/// Passwords, PINs and command keys never go into a line.
class LogChannel {
public:
    constexpr explicit LogChannel(const char* name) : name_(name) {}

    void debug(const QString& text) const { write(LogLevel::Debug, text); }
    void info(const QString& text) const { write(LogLevel::Info, text); }
    void warn(const QString& text) const { write(LogLevel::Warn, text); }
    void error(const QString& text) const { write(LogLevel::Error, text); }

    constexpr const char* name() const { return name_; }

private:
    void write(LogLevel level, const QString& text) const;

    const char* name_;
};

/// The console's own channel, for lines that belong to no part of the player in particular.
inline constexpr LogChannel DEFAULT_LOG("Console");

} // namespace tessarune
