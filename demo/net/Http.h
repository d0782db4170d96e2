#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <stop_token>

namespace tessarune::demo {

/// A file of a multipart form.
struct FormFile {
    QString field;
    QString fileName;
    QByteArray content;
};

struct HttpRequest {
    QByteArray method;
    /// Path and query exactly as they stood in the request line.
    QByteArray target;
    /// The decoded path, without its leading "/".
    QString path;
    QHash<QString, QString> query;
    QByteArray contentType;
    /// Empty for a multipart form.
    QByteArray body;
    QList<FormFile> files;
    /// Tells a handler that waits that the server is going away.
    std::stop_token stopping;
};

struct HttpResponse {
    /// Gives up to `limit` bytes of the body from `offset` on. Giving none drops the connection there.
    using Reader = std::function<QByteArray(qint64 offset, qint64 limit)>;

    int status = 200;
    QByteArray contentType;
    qint64 size = 0;
    Reader read;

    static HttpResponse bytes(const QByteArray& body, const QByteArray& contentType, int status = 200);
    /// Streams a file from the disk; nothing when it cannot be read.
    static std::optional<HttpResponse> file(const QString& path);
    /// The small HTML page that a web server sends with an error.
    static HttpResponse errorPage(int status);
};

/// The content type that goes with a file's extension.
QByteArray contentTypeOf(const QString& fileName);

/// Decodes a path as players write it: escapes of UTF-8, escapes of Latin-1 ("%E9"), and "%u20AC".
QString decodePath(const QByteArray& escaped);

} // namespace tessarune::demo
