#pragma once

#include "platform/clock/PendingIo.h"
#include "platform/clock/Timer.h"
#include "platform/http/HttpClient.h"

#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>

class QNetworkReply;

namespace tessarune {

class RequestBody;

/// One request and its answer: what stands behind an `HttpTransfer`.
class HttpExchange final : public QObject, public std::enable_shared_from_this<HttpExchange> {
public:
    /// Takes the body of a successful answer piece by piece.
    HttpClient::Chunk received;
    HttpClient::Progress sent;
    /// Told the length of a successful answer as its head arrives, before any of the body.
    HttpClient::Progress headed;

    HttpExchange(Clock& clock, QObject& connections, QNetworkRequest request, HttpLimits limits, HttpClient::Done done);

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
    /// Ends without a word.
    void stop();
    bool isActive() const { return pending_.has_value(); }

private:
    template <class Signal, class Step>
    void on(Signal signal, Step step);
    qint64 largest() const { return isDocument_ ? limits_.documentSize : limits_.bodySize; }
    bool isTooLarge(qint64 size) const { return largest() >= 0 && size > largest(); }
    void noteLife();
    /// Counts the bytes that moved, and notes life at each stride.
    void noteMoved(qint64 bytes);
    void readHead();
    void readBody();
    void readEnd();
    void fail(HttpResult::Outcome outcome, const QString& error);
    void finish();

    QObject& connections_;
    QNetworkRequest request_;
    QByteArray rawTarget_;
    HttpLimits limits_;
    HttpClient::Done done_;
    HttpResult result_;
    QPointer<QNetworkReply> reply_;
    std::unique_ptr<QSaveFile> file_;
    bool isDocument_ = false;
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
