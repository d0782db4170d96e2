#pragma once

#include "platform/Living.h"
#include "platform/clock/Clock.h"
#include "platform/http/HttpTransfer.h"

#include <QObject>
#include <QString>

class QSslConfiguration;

namespace tessarune {

class CurlSession;
class HttpExchange;

struct HttpLimits {
    /// The transfer fails when fewer than `stride` bytes have moved, either way, for this long: a peer that sends a
    /// byte every few seconds fails like one that has gone. The head of the answer, and the last byte of a request's
    /// body, count as a stride.
    Milliseconds silence = 30s;
    qint64 stride = 32 << 10;
    /// A `get` or a `post` fails when its whole answer has not arrived by then. Streams, downloads and uploads have
    /// none: their length is the file's, and the stride keeps them moving.
    Milliseconds deadline = 60s;
    /// The largest answer that is kept in memory.
    qint64 documentSize = 4 << 20;
    /// The largest body of a stream or a download; none when negative. A length announced beyond it is refused before
    /// anything is written, and the body is stopped before it passes it.
    qint64 bodySize = -1;
    /// When not empty, the transfer reaches no host whose name does not end with it: neither the first nor any that
    /// it is redirected to.
    QString hostSuffix;
};

/// The player's way to the web. Main thread only.
///
/// - Addresses are texts (see `urlOfAddress`), http or https. Certificates are always verified.
/// - A GET follows redirects, but never from https to http nor to another scheme. A POST follows none, and is sent at
///   most once whatever becomes of its connection.
/// - Every transfer has a new connection to itself: none waits behind a stalled one, and none meets a connection
///   that died while idle. A transfer that ends, however it ends, closes its connection at once.
/// - The head of each answer, a redirect's as well, is at most `LARGEST_HEAD` bytes; a larger one fails as too large.
/// - Handlers run from the event loop, never from within the call that starts the transfer, and may destroy its
///   handle. `done` runs exactly once, last, unless the transfer is aborted first. The other handlers may be empty.
class HttpClient : public Living<HttpClient> {
public:
    using Done = std::function<void(const HttpResult& result)>;
    /// `total` is -1 when the server does not tell it.
    using Progress = std::function<void(qint64 bytes, qint64 total)>;
    /// The next piece of the body, 256 KiB at most. `loaded` includes it; `total` is -1 when it is not known.
    using Chunk = std::function<void(const QByteArray& bytes, qint64 loaded, qint64 total)>;

    /// The largest head of an answer, interim ones included. The service's heads are a few hundred bytes.
    static constexpr qint64 LARGEST_HEAD = 64 << 10;

    /// `caFile` is a PEM file of authorities trusted besides the system's.
    explicit HttpClient(Clock& clock, QString caFile = {});
    ~HttpClient();

    /// Fetches a small document into the result's `body`.
    HttpTransfer get(const QString& address, Done done, HttpLimits limits = {});

    /// Hands over the body as it arrives. The body of an error status is never handed over.
    HttpTransfer stream(const QString& address, Chunk chunk, Done done, HttpLimits limits = {});

    /// Fetches into the file `path`, creating its folders. The file appears, or replaces the one there, only once it
    /// has arrived whole with a success status; a failure or an abort leaves everything as it was. Here alone an
    /// escape such as "%u20AC" goes out as it stands, as the names of fallback music need. `progress` runs first with
    /// no bytes once a successful head has arrived, before anything is written, then as the body arrives.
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
    /// The authorities of `tls()`, as libcurl takes them.
    QByteArray authorities_;
    std::unique_ptr<CurlSession> session_;
};

} // namespace tessarune
