/*
 * Each line is cut to length, kept in memory, echoed and filed as the switches say, and announced
 * last. A full log file is renamed and a new one opened in its place.
 */
#include "platform/console/Console.h"

#include "platform/clock/Clock.h"

#include <QDir>
#include <QFileInfo>

#include <array>
#include <cstdio>

namespace tessarune {

void LogChannel::write(LogLevel level, const QString& text) const {
    if (Console::exists())
        Console::instance().write(name_, level, text);
}

QString ConsoleLine::toString() const {
    // Indexed by the value of the level, so the order must stay that of LogLevel.
    static constexpr std::array LEVELS{"debug", "info ", "warn ", "error"};
    return QString("%1 %2 [%3] %4")
        .arg(time.toString("yyyy-MM-dd HH:mm:ss.zzz"), LEVELS[static_cast<size_t>(level)], channel, text);
}

Console::Console(const Clock& clock, const QString& logFilePath) : clock_(clock), file_(logFilePath) {}

void Console::write(const QString& channel, LogLevel level, const QString& text) {
    const ConsoleLine line{clock_.now(), channel, level,
                           text.size() > MAX_LINE_LENGTH ? text.first(MAX_LINE_LENGTH) + "…" : text};
    // The oldest line goes before the new one comes, so the count never passes MAX_LINES.
    if (lines_.size() == MAX_LINES)
        lines_.pop_front();
    lines_.push_back(line);

    if (echo_ || file_.isOpen()) {
        const QByteArray bytes = line.toString().toUtf8() + '\n';
        if (echo_)
            std::fwrite(bytes.constData(), 1, bytes.size(), stderr);
        if (file_.isOpen())
            appendToFile(bytes);
    }
    emit lineAdded(line);
}

void Console::setLogFileEnabled(bool enabled) {
    if (enabled == file_.isOpen())
        return;
    if (!enabled) {
        file_.close();
        return;
    }
    QFileInfo(file_).dir().mkpath(".");
    // This warning cannot come back here: the file is not open, so the line goes only to memory,
    // the echo and the signal.
    if (!file_.open(QIODevice::Append | QIODevice::Unbuffered))
        write(DEFAULT_LOG.name(), LogLevel::Warn, "Cannot write " + file_.fileName() + ": " + file_.errorString());
}

void Console::appendToFile(const QByteArray& line) {
    file_.write(line);
    // Appending starts at the file's end, so bytes from earlier runs count towards the limit too.
    if (file_.pos() < MAX_FILE_SIZE)
        return;
    file_.close();
    const QString older = file_.fileName() + ".1";
    QFile::remove(older);
    if (!QFile::rename(file_.fileName(), older))
        file_.resize(0);
    setLogFileEnabled(true);
}

} // namespace tessarune
