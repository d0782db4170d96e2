#pragma once

#include "platform/Living.h"
#include "platform/clock/Clock.h"
#include "platform/http/HttpTransfer.h"

#include <QObject>
#include <QString>

class QSslConfiguration;

namespace tessarune {

class HttpExchange;

struct HttpLimits {
    /// The transfer fails when no byte has moved for this long.
    Milliseconds silence = 30s;
    /// The largest answer that is kept in memory. Streams and downloads have no limit.
    qint64 documentSize = 4 << 20;
};

/// The player's way to the web. Main thread only.
///
/// - Addresses are texts (see `urlOfAddress`), http or https. Certificates are always verified.
/// - A GET follows redirects, but never from https to http nor to another scheme. A POST follows none, and is sent at
///   most once whatever becomes of its connection.
/// - Every transfer has a new connection to itself: none waits behind a stalled one, and none meets a connection
///   that died while idle.
/// - Handlers run from the event loop, never from within the call that starts the transfer, and may destroy its
///   handle. `done` runs exactly once, last, unless the transfer is aborted first. The other handlers may be empty.
class HttpClient : public Living<HttpClient> {
public:
    using Done = std::function<void(const HttpResult& result)>;
    /// `total` is -1 when the server does not tell it.
    using Progress = std::function<void(qint64 bytes, qint64 total)>;
    /// The next piece of the body, 256 KiB at most. `loaded` includes it; `total` is -1 when it is not known.
    using Chunk = std::function<void(const QByteArray& bytes, qint64 loaded, qint64 total)>;

    /// `caFile` is a PEM file of authorities trusted besides the system's.
    explicit HttpClient(Clock& clock, QString caFile = {});
    ~HttpClient();

    /// Fetches a small document into the result's `body`.
    HttpTransfer get(const QString& address, Done done, HttpLimits limits = {});

    /// Hands over the body as it arrives. The body of an error status is never handed over.
    HttpTransfer stream(const QString& address, Chunk chunk, Done done, HttpLimits limits = {});

    /// Fetches into the file `path`, creating its folders. The file appears, or replaces the one there, only once it
    /// has arrived whole with a success status; a failure or an abort leaves everything as it was. Here alone an
    /// escape such as "%u20AC" goes out as it stands, as the names of fallback music need.
    HttpTransfer download(const QString& address, const QString& path, Progress progress, Done done,
                          HttpLimits limits = {});

    /// Posts `body`; the answer is a small document.
    HttpTransfer post(const QString& address, const QByteArray& contentType, const QByteArray& body, Done done,
                      HttpLimits limits = {});

    /// Posts the file `path` as multipart form data, in the field `fieldName` under its own name, reading it as it
    /// goes; the answer is a small document. The silence allowed is longer, for the last bytes count as sent while
    /// they still wait in the system's buffers.
    HttpTransfer upload(const QString& address, const QString& fieldName, const QString& path, Progress progress,
                        Done done, HttpLimits limits = {.silence = 120s});

    /// What this client trusts, for a connection made elsewhere.
    const QSslConfiguration& tls();

private:
    std::shared_ptr<HttpExchange> prepare(const QString& address, Done done, HttpLimits limits);

    Clock& clock_;
    QString caFile_;
    std::unique_ptr<QSslConfiguration> tls_;
    /// Parent of the connections, which outlast their transfers until the event loop deletes them.
    QObject connections_;
};

} // namespace tessarune
