#pragma once

#include "platform/Living.h"
#include "platform/console/LogChannel.h"

#include <QDateTime>
#include <QFile>
#include <QObject>

#include <deque>

namespace tessarune {

class Clock;

struct ConsoleLine {
    QDateTime time;
    QString channel;
    LogLevel level;
    QString text;

    /// "2026-03-02 10:00:17.042 warn  [Core] text"
    QString toString() const;
};

/// The debug console's log: the latest lines, echoed to standard error and, when switched on, to a local file.
class Console : public QObject, public Living<Console> {
    Q_OBJECT

public:
    static constexpr size_t MAX_LINES = 2000;
    static constexpr qsizetype MAX_LINE_LENGTH = 2000;
    /// A log file of this size moves to "<name>.1", replacing the one before.
    static constexpr qint64 MAX_FILE_SIZE = 4 << 20;

    Console(const Clock& clock, const QString& logFilePath);

    void write(const QString& channel, LogLevel level, const QString& text);
    const std::deque<ConsoleLine>& lines() const { return lines_; }

    void setEchoEnabled(bool enabled) { echo_ = enabled; }
    void setLogFileEnabled(bool enabled);
    bool isLogFileEnabled() const { return file_.isOpen(); }

signals:
    void lineAdded(const tessarune::ConsoleLine& line);

private:
    void appendToFile(const QByteArray& line);

    const Clock& clock_;
    std::deque<ConsoleLine> lines_;
    QFile file_;
    bool echo_ = true;
};

} // namespace tessarune
