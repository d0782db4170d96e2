#include "platform/audio/FileStream.h"

#include <QFileInfo>

namespace tessarune {

constexpr qint64 PIECE_SIZE = 256 << 10;

FileStream::FileStream(const QString& path, Chunk chunk, Done done)
    : file_(path), chunk_(std::move(chunk)), done_(std::move(done)) {
    readSoon();
}

void FileStream::readSoon() {
    QMetaObject::invokeMethod(this, &FileStream::read, Qt::QueuedConnection);
}

void FileStream::read() {
    // The handlers are called through copies, which outlive this object if need be.
    const Done done = done_;
    const Chunk chunk = chunk_;
    // Opening a pipe or a device could block for ever.
    if (!file_.isOpen() && !QFileInfo(file_).isFile())
        return done("no such file");
    if (!file_.isOpen() && !file_.open(QIODevice::ReadOnly))
        return done(file_.errorString());

    const QByteArray bytes = file_.read(PIECE_SIZE);
    if (bytes.isEmpty())
        return done(file_.error() == QFile::NoError ? QString() : file_.errorString());
    pending_.progressed();
    readSoon();
    chunk(bytes, file_.size());
}

} // namespace tessarune
