#include "platform/http/HttpExchange.h"

#include "platform/http/Address.h"
#include "platform/http/RequestBody.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>

namespace tessarune {
namespace {

using enum HttpResult::Outcome;

/// How much may pile up while the main thread is busy, before the server is made to wait.
constexpr qint64 READ_BUFFER_SIZE = 256 << 10;

bool isSuccess(int status) {
    return status >= 200 && status < 300;
}

QString statusText(int status) {
    return QString("HTTP status %1").arg(status);
}

QString sizeText(qint64 largest) {
    return QString("The answer is larger than %1 bytes").arg(largest);
}

} // namespace

HttpExchange::HttpExchange(Clock& clock, QObject& connections, QNetworkRequest request, HttpLimits limits,
                           HttpClient::Done done)
    : connections_(connections), request_(std::move(request)), limits_(limits), done_(std::move(done)),
      silence_(clock,
               [this] {
                   fail(Silent, QString("Less than %1 bytes in %2 s").arg(limits_.stride).arg(limits_.silence / 1s));
               }),
      deadline_(clock, [this] { fail(Silent, QString("No whole answer in %1 s").arg(limits_.deadline / 1s)); }) {}

/// A handler may drop the handle, so each step keeps the exchange alive until it returns.
template <class Signal, class Step>
void HttpExchange::on(Signal signal, Step step) {
    connect(reply_, signal, this, [this, step] {
        const auto self = shared_from_this();
        (this->*step)();
    });
}

void HttpExchange::start(std::unique_ptr<RequestBody> body) {
    if (!isWebUrl(request_.url()))
        return failSoon(BadAddress, "Not an http or https address");

    // A manager shares six connections between its requests to a host and keeps them for later. One manager for each
    // exchange is what gives it a connection of its own.
    auto* manager = new QNetworkAccessManager(&connections_);
    if (body) {
        request_.setHeader(QNetworkRequest::ContentTypeHeader, body->contentType());
        request_.setHeader(QNetworkRequest::ContentLengthHeader, body->length());
        request_.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        request_.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        body->unreadable = [self = QPointer(this)] {
            if (self)
                self->failSoon(FileError, "The file cannot be read to its end");
        };
        reply_ = manager->post(request_, body.get());
        body.release()->setParent(reply_);
    } else if (!rawTarget_.isEmpty()) {
        // Qt offers no other way to write the request line than the method's name. What it appends, its own version
        // of the line, becomes the value of a header that nobody reads.
        request_.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        reply_ = manager->sendCustomRequest(request_, "GET " + rawTarget_ + " HTTP/1.1\r\nX-Escaped-Target:");
    } else {
        reply_ = manager->get(request_);
    }
    reply_->setReadBufferSize(READ_BUFFER_SIZE);

    on(&QNetworkReply::metaDataChanged, &HttpExchange::readHead);
    on(&QNetworkReply::readyRead, &HttpExchange::readBody);
    on(&QNetworkReply::finished, &HttpExchange::readEnd);
    connect(reply_, &QNetworkReply::uploadProgress, this, [this](qint64 bytes, qint64 total) {
        const auto self = shared_from_this();
        // Qt closes every upload with "0 of 0".
        if (total <= 0)
            return;
        noteMoved(std::max<qint64>(bytes - std::exchange(uploaded_, bytes), 0));
        // What follows the last byte is the server's work, which only the silence bounds.
        if (bytes == total)
            noteLife();
        if (sent)
            sent(bytes, total);
    });
    noteLife();
}

void HttpExchange::noteLife() {
    movedAtLife_ = moved_;
    pending_->progressed();
    silence_.startOnce(limits_.silence);
}

void HttpExchange::noteMoved(qint64 bytes) {
    moved_ += bytes;
    if (moved_ - movedAtLife_ >= limits_.stride)
        noteLife();
}

void HttpExchange::readHead() {
    result_.status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    total_ = length.isValid() ? length.toLongLong() : -1;
    noteLife();
    if (result_.status >= 400)
        fail(ErrorStatus, statusText(result_.status));
    else if (isSuccess(result_.status) && isTooLarge(total_))
        fail(TooLarge, sizeText(largest()));
    else if (isSuccess(result_.status) && headed)
        headed(0, total_);
}

void HttpExchange::readBody() {
    while (reply_ && reply_->bytesAvailable() > 0) {
        // Asked for no more than is there: a piece keeps the room that it was read into, and a document or a
        // picture kept for later would hold a quarter of a megabyte for a few kilobytes.
        const QByteArray bytes = reply_->read(std::min(reply_->bytesAvailable(), READ_BUFFER_SIZE));
        if (bytes.isEmpty())
            return;
        if (!isSuccess(result_.status))
            return fail(ErrorStatus, statusText(result_.status));
        // Checked before writing, so that no file ever holds more than is allowed.
        if (isTooLarge(loaded_ + bytes.size()))
            return fail(TooLarge, sizeText(largest()));
        if (file_ && file_->write(bytes) != bytes.size())
            return fail(FileError, file_->errorString());
        loaded_ += bytes.size();
        noteMoved(bytes.size());
        if (isDocument_)
            result_.body += bytes;
        if (received)
            received(bytes, loaded_, total_);
    }
}

void HttpExchange::readEnd() {
    if (isSuccess(result_.status))
        readBody();
    if (!reply_)
        return;

    const QNetworkReply::NetworkError error = reply_->error();
    if (isSuccess(result_.status)) {
        if (error != QNetworkReply::NoError || loaded_ < total_)
            return fail(CutShort, QString("The answer was cut short after %1 bytes").arg(loaded_));
        if (file_ && !file_->commit())
            return fail(FileError, file_->errorString());
        finish();
    } else if (error == QNetworkReply::NoError && result_.status != 0) {
        fail(ErrorStatus, statusText(result_.status));
    } else if (error == QNetworkReply::ContentReSendError) {
        fail(Unreachable, "Connection closed");
    } else if (error == QNetworkReply::SslHandshakeFailedError) {
        fail(Untrusted, "certificate refused: " + reply_->errorString());
    } else {
        fail(Unreachable, reply_->errorString().replace(reply_->url().toString(), reply_->url().host()));
    }
}

void HttpExchange::fail(HttpResult::Outcome outcome, const QString& error) {
    result_ = {outcome, error, result_.status};
    finish();
}

void HttpExchange::failSoon(HttpResult::Outcome outcome, const QString& error) {
    QMetaObject::invokeMethod(
        this, [this, outcome, error] { fail(outcome, error); }, Qt::QueuedConnection);
}

void HttpExchange::finish() {
    if (!isActive())
        return;
    const auto self = shared_from_this();
    const HttpClient::Done done = std::move(done_);
    const HttpResult result = std::move(result_);
    stop();
    done(result);
}

void HttpExchange::stop() {
    silence_.stop();
    deadline_.stop();
    pending_.reset();
    done_ = nullptr;
    file_.reset();
    if (QNetworkReply* reply = std::exchange(reply_, nullptr)) {
        // This may be running inside a signal of the reply, which must not be aborted or deleted from there.
        reply->disconnect(this);
        reply->manager()->deleteLater();
    }
}

} // namespace tessarune
