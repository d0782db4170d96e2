#pragma once

#include "platform/clock/PendingIo.h"

#include <QFile>

#include <functional>

namespace tessarune {

/// Reads a file piece by piece from the event loop, as a download would deliver it. It stops with its holder, and
/// the handlers may destroy it.
class FileStream : public QObject {
public:
    using Chunk = std::function<void(const QByteArray& bytes, qint64 total)>;
    /// `error` is empty when the whole file has been read.
    using Done = std::function<void(const QString& error)>;

    FileStream(const QString& path, Chunk chunk, Done done);

private:
    void readSoon();
    void read();

    QFile file_;
    Chunk chunk_;
    Done done_;
    PendingIo pending_;
};

} // namespace tessarune
