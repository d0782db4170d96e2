#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>

#include <functional>
#include <memory>

namespace tessarune {

/// The body of a POST: some bytes, perhaps a file, some more bytes.
///
/// It can be read only once. A request whose connection closes without an answer may well have been carried out by
/// the server, so nothing may send it again; a body that cannot be rewound rules that out.
class RequestBody final : public QIODevice {
public:
    RequestBody(QByteArray contentType, QByteArray head, std::unique_ptr<QFile> file = {}, QByteArray tail = {});

    /// Multipart form data with the open file as its one field.
    static std::unique_ptr<RequestBody> form(const QString& fieldName, std::unique_ptr<QFile> file);

    const QByteArray& contentType() const { return contentType_; }
    qint64 length() const { return head_.size() + fileSize_ + tail_.size(); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return length() - position_; }
    bool reset() override { return position_ == 0; }

    /// Called when the file gives out before its announced size.
    std::function<void()> unreadable;

protected:
    qint64 readData(char* data, qint64 room) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray contentType_;
    QByteArray head_;
    std::unique_ptr<QFile> file_;
    qint64 fileSize_;
    QByteArray tail_;
    qint64 position_ = 0;
};

} // namespace tessarune
