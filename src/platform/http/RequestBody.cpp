/*
 * Presents head, file and tail as one sequential stream whose length is fixed at construction. A
 * single position runs across the three parts, and each read is served from just one of them, so
 * short counts are normal.
 */
#include "platform/http/RequestBody.h"

#include <QFileInfo>
#include <QUuid>

#include <algorithm>

namespace tessarune {
namespace {

/// A name as browsers write it, so that it can end neither its quotes nor its header line.
QByteArray quoted(const QString& name) {
    return '"' + name.toUtf8().replace('"', "%22").replace('\\', "%5C").replace('\r', "%0D").replace('\n', "%0A") + '"';
}

qint64 copy(const QByteArray& bytes, qint64 from, char* data, qint64 room) {
    const qint64 count = std::min<qint64>(room, bytes.size() - from);
    std::copy_n(bytes.constData() + from, count, data);
    return count;
}

} // namespace

RequestBody::RequestBody(QByteArray contentType, QByteArray head, std::unique_ptr<QFile> file, QByteArray tail)
    : contentType_(std::move(contentType)), head_(std::move(head)), file_(std::move(file)),
      fileSize_(file_ ? file_->size() : 0), tail_(std::move(tail)) {
    // Unbuffered keeps QIODevice from reading ahead, so `position_` counts only what the reader
    // was given.
    open(ReadOnly | Unbuffered);
}

std::unique_ptr<RequestBody> RequestBody::form(const QString& fieldName, std::unique_ptr<QFile> file) {
    const QByteArray boundary = "tessarune" + QUuid::createUuid().toByteArray(QUuid::Id128);
    // The file must not be null. Its name is taken here, before ownership moves on.
    const QByteArray head = "--" + boundary + "\r\nContent-Disposition: form-data; name=" + quoted(fieldName) +
                            "; filename=" + quoted(QFileInfo(*file).fileName()) +
                            "\r\nContent-Type: application/octet-stream\r\n\r\n";
    return std::make_unique<RequestBody>("multipart/form-data; boundary=" + boundary, head, std::move(file),
                                         "\r\n--" + boundary + "--\r\n");
}

qint64 RequestBody::readData(char* data, qint64 room) {
    if (position_ == length())
        return -1;
    const qint64 fileEnd = head_.size() + fileSize_;
    qint64 count = 0;
    if (position_ < head_.size()) {
        count = copy(head_, position_, data, room);
    } else if (position_ >= fileEnd) {
        count = copy(tail_, position_ - fileEnd, data, room);
    } else if (room > 0) {
        // Capped at the size announced, even if the file has grown: with a head of 100 bytes and a
        // file of 1000, position 1050 leaves 50.
        count = file_->read(data, std::min(room, fileEnd - position_));
        if (count <= 0) {
            // `unreadable` must be set by now, for calling an empty std::function throws. The 0
            // that follows means no data, whereas -1 would pass for the regular end.
            unreadable();
            return 0;
        }
    }
    position_ += count;
    return count;
}

} // namespace tessarune
