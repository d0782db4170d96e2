/*
 * Each kind of transfer is an exchange from prepare, fitted with the handlers and the storage it
 * needs, then started and returned in a handle. The exchanges share one libcurl session and one
 * set of authorities, both held here. A file that cannot be opened fails through the event loop,
 * so the caller has the handle before done runs.
 */
#include "platform/http/HttpClient.h"

#include "platform/http/Address.h"
#include "platform/http/CurlSession.h"
#include "platform/http/HttpExchange.h"
#include "platform/http/RequestBody.h"
#include "platform/http/Tls.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSslCertificate>

namespace tessarune {

using enum HttpResult::Outcome;

HttpClient::HttpClient(Clock& clock, QString caFile)
    : clock_(clock), caFile_(std::move(caFile)), session_(std::make_unique<CurlSession>()) {}

// Defined here because the unique pointers need the whole types they delete. Ending the session
// cuts off the exchanges still running, without a call to their done.
HttpClient::~HttpClient() = default;

const QSslConfiguration& HttpClient::tls() {
    // Built on first use and kept, so the reference returned stays good for the client's life.
    if (!tls_)
        tls_ = std::make_unique<QSslConfiguration>(tlsConfiguration(caFile_));
    return *tls_;
}

std::shared_ptr<HttpExchange> HttpClient::prepare(const QString& address, Done done, HttpLimits limits) {
    // Converted to PEM once, by the first transfer, and reused by the later ones.
    if (authorities_.isEmpty()) {
        QList<QSslCertificate> trusted = tls().caCertificates();
        // An empty list in the configuration would leave nothing to verify against, so the
        // system's authorities are taken instead.
        if (trusted.isEmpty())
            trusted = QSslConfiguration::systemCaCertificates();
        for (const QSslCertificate& certificate : trusted)
            authorities_ += certificate.toPem();
    }
    return std::make_shared<HttpExchange>(clock_, *session_, HttpRequest{urlOfAddress(address), authorities_},
                                          std::move(limits), std::move(done));
}

HttpTransfer HttpClient::get(const QString& address, Done done, HttpLimits limits) {
    const auto exchange = prepare(address, std::move(done), limits);
    exchange->collectDocument();
    exchange->keepToDeadline();
    exchange->start();
    return HttpTransfer(exchange);
}

HttpTransfer HttpClient::stream(const QString& address, Chunk chunk, Done done, HttpLimits limits) {
    const auto exchange = prepare(address, std::move(done), limits);
    // The body is only passed on, never collected, so a stream may be longer than memory would
    // hold.
    exchange->received = std::move(chunk);
    exchange->start();
    return HttpTransfer(exchange);
}

HttpTransfer HttpClient::download(const QString& address, const QString& path, Progress progress, Done done,
                                  HttpLimits limits) {
    const auto exchange = prepare(address, std::move(done), limits);
    // Empty for an ordinary address, and the exchange then uses the URL's own path and query.
    exchange->setRawTarget(targetWithWideEscapes(address));
    if (progress) {
        // One function serves both: headed calls it with 0 bytes, received with the running count.
        exchange->headed = progress;
        exchange->received = [progress](const QByteArray&, qint64 loaded, qint64 total) { progress(loaded, total); };
    }
    // Until it is committed the file has no name at all, so even a kill leaves nothing behind. On a file system that
    // cannot do that, it is the path followed by a dot and six random letters.
    auto file = std::make_unique<QSaveFile>(path);
    if (QDir().mkpath(QFileInfo(path).absolutePath()) && file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // The exchange owns the file from here, and dropping it uncommitted discards what was
        // written.
        exchange->saveTo(std::move(file));
        exchange->start();
    } else {
        exchange->failSoon(FileError, "Cannot create " + path);
    }
    return HttpTransfer(exchange);
}

HttpTransfer HttpClient::post(const QString& address, const QByteArray& contentType, const QByteArray& body, Done done,
                              HttpLimits limits) {
    const auto exchange = prepare(address, std::move(done), limits);
    exchange->collectDocument();
    exchange->keepToDeadline();
    exchange->start(std::make_unique<RequestBody>(contentType, body));
    return HttpTransfer(exchange);
}

HttpTransfer HttpClient::upload(const QString& address, const QString& fieldName, const QString& path,
                                Progress progress, Done done, HttpLimits limits) {
    const auto exchange = prepare(address, std::move(done), limits);
    exchange->collectDocument();
    exchange->sent = std::move(progress);
    auto file = std::make_unique<QFile>(path);
    // A folder or a missing path is refused before any connection is made.
    if (QFileInfo(path).isFile() && file->open(QIODevice::ReadOnly))
        exchange->start(RequestBody::form(fieldName, std::move(file)));
    else
        exchange->failSoon(FileError, "Cannot read " + path);
    return HttpTransfer(exchange);
}

} // namespace tessarune
