#include "demo/net/Http.h"

#include <QFile>
#include <QRegularExpression>

#include <memory>

namespace tessarune::demo {
namespace {

QString decodeBytes(const QString& escaped) {
    const QByteArray bytes = QByteArray::fromPercentEncoding(escaped.toLatin1());
    return bytes.isValidUtf8() ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}

} // namespace

HttpResponse HttpResponse::bytes(const QByteArray& body, const QByteArray& contentType, int status) {
    return {status, contentType, body.size(), [body](qint64 offset, qint64 limit) { return body.mid(offset, limit); }};
}

std::optional<HttpResponse> HttpResponse::file(const QString& path) {
    const auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    return HttpResponse{200, contentTypeOf(path), file->size(), [file](qint64 offset, qint64 limit) {
                            return file->seek(offset) ? file->read(limit) : QByteArray();
                        }};
}

HttpResponse HttpResponse::errorPage(int status) {
    return bytes("<!DOCTYPE html>\n<html><body><h1>Error " + QByteArray::number(status) + "</h1></body></html>\n",
                 "text/html", status);
}

QByteArray contentTypeOf(const QString& fileName) {
    static const QHash<QString, QByteArray> TYPES{
        {"html", "text/html"}, {"jpg", "image/jpeg"}, {"mp3", "audio/mpeg"},      {"mp4", "video/mp4"},
        {"png", "image/png"},  {"txt", "text/plain"}, {"xml", "application/xml"},
    };
    return TYPES.value(fileName.section('.', -1), "application/octet-stream");
}

QString decodePath(const QByteArray& escaped) {
    static const QRegularExpression WIDE_ESCAPE("%u([0-9A-Fa-f]{4})");
    const QString text = QString::fromLatin1(escaped);
    QString decoded;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& wide : WIDE_ESCAPE.globalMatch(text)) {
        decoded += decodeBytes(text.mid(done, wide.capturedStart() - done));
        decoded += QChar(wide.captured(1).toUShort(nullptr, 16));
        done = wide.capturedEnd();
    }
    return decoded + decodeBytes(text.mid(done));
}

} // namespace tessarune::demo
