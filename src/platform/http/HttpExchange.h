#pragma once

#include "platform/clock/PendingIo.h"
#include "platform/clock/Timer.h"
#include "platform/http/HttpClient.h"

#include <QSaveFile>
#include <QUrl>

#include <curl/curl.h>

namespace tessarune {

class CurlSession;
class RequestBody;

/// What a request is, besides its method and body.
struct HttpRequest {
    QUrl url;
    /// PEM of every authority trusted.
    QByteArray authorities;
};

/// One request and its answer: what stands behind an `HttpTransfer`.
class HttpExchange final : public QObject, public std::enable_shared_from_this<HttpExchange> {
public:
    /// Takes the body of a successful answer piece by piece.
    HttpClient::Chunk received;
    HttpClient::Progress sent;
    /// Told the length of a successful answer as its head arrives, before any of the body.
    HttpClient::Progress headed;

    HttpExchange(Clock& clock, CurlSession& session, HttpRequest request, HttpLimits limits, HttpClient::Done done);
    ~HttpExchange() override;

    /// Keeps the answer for the result's `body`.
    void collectDocument() { isDocument_ = true; }
    /// Writes the answer to the open file, and commits it once it is whole.
    void saveTo(std::unique_ptr<QSaveFile> file) { file_ = std::move(file); }
    /// Makes a GET ask for `target`, byte for byte, in place of the URL's path and query. It then follows no redirect.
    void setRawTarget(QByteArray target) { rawTarget_ = std::move(target); }
    /// A POST with a body, else a GET.
    void start(std::unique_ptr<RequestBody> body = {});
    /// Fails the exchange unless it has ended within the deadline of its limits.
    void keepToDeadline() { deadline_.startOnce(limits_.deadline); }

    /// Fails from the event loop, for a caller that is not ready for `done` to run.
    void failSoon(HttpResult::Outcome outcome, const QString& error);
    /// Ends without a word, closing its connection at once.
    void stop();
    bool isActive() const { return pending_.has_value(); }

private:
    /// What libcurl's callbacks note, for `settle` to act on.
    struct Arrivals {
        qint64 headSize = 0;
        bool isHeadWhole = false;
        QByteArray location;
        QByteArray body;
        /// The body waits in the socket until what arrived has been taken.
        bool isPaused = false;
        qint64 uploaded = 0;
        qint64 uploadTotal = 0;
        std::optional<HttpResult> failure;
    };

    static size_t onHeadLine(char* data, size_t size, size_t count, void* exchange);
    static size_t onBody(char* data, size_t size, size_t count, void* exchange);
    static size_t onRequestBody(char* data, size_t size, size_t count, void* exchange);
    static int onProgress(void* exchange, curl_off_t, curl_off_t, curl_off_t total, curl_off_t now);

    bool follows() const { return !body_ && rawTarget_.isEmpty(); }
    /// Sends the request to `url_` on a new connection.
    void send();
    void closeConnection();
    void settle(const CURLcode* ended);
    qint64 largest() const { return isDocument_ ? limits_.documentSize : limits_.bodySize; }
    bool isTooLarge(qint64 size) const { return largest() >= 0 && size > largest(); }
    void noteLife();
    /// Counts the bytes that moved, and notes life at each stride.
    void noteMoved(qint64 bytes);
    void readHead();
    void redirect(const QByteArray& location);
    void readBody();
    void readEnd(CURLcode code);
    void fail(HttpResult::Outcome outcome, const QString& error);
    void finish();

    /// None once the client has gone.
    CurlSession* session_;
    HttpRequest request_;
    QByteArray rawTarget_;
    HttpLimits limits_;
    HttpClient::Done done_;
    HttpResult result_;
    std::unique_ptr<RequestBody> body_;
    std::unique_ptr<QSaveFile> file_;
    bool isDocument_ = false;
    int redirects_ = 0;

    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    char error_[CURL_ERROR_SIZE] = {};
    Arrivals arrivals_;

    qint64 loaded_ = 0;
    qint64 total_ = -1;
    qint64 moved_ = 0;
    qint64 movedAtLife_ = 0;
    qint64 uploaded_ = 0;
    Timer silence_;
    Timer deadline_;
    std::optional<PendingIo> pending_{std::in_place};
};

} // namespace tessarune
