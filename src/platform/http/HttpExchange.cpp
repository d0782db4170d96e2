/*
 * Carries one request over as many connections as its redirects need, to a single result.
 * libcurl's callbacks only note things in arrivals_; settle acts on them once libcurl has
 * returned, in a fixed order: failure, upload, head, body, end. A handler may end the exchange at
 * any of these steps, so each is followed by a check before the next. Normal and failed endings
 * meet in finish, which stops everything and then calls done; an abandoned exchange just stops.
 */
#include "platform/http/HttpExchange.h"

#include "platform/http/Address.h"
#include "platform/http/CurlSession.h"
#include "platform/http/RequestBody.h"

#include <algorithm>

namespace tessarune {
namespace {

using enum HttpResult::Outcome;

/// The largest piece handed over at once, and what libcurl reads from the socket at a time.
constexpr qint64 PIECE_SIZE = 256 << 10;
/// Redirects followed before the chain counts as a loop.
constexpr int MOST_REDIRECTS = 10;

bool isSuccess(int status) {
    return status >= 200 && status < 300;
}

// 300 and 304 are not among them, so they end as an error status.
bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

QString statusText(int status) {
    return QString("HTTP status %1").arg(status);
}

QString sizeText(qint64 largest) {
    return QString("The answer is larger than %1 bytes").arg(largest);
}

/// The address that libcurl is given: the URL's own, or its origin followed by a request target written out already.
QByteArray curlAddress(const QUrl& url, const QByteArray& rawTarget) {
    if (rawTarget.isEmpty())
        return url.toEncoded(QUrl::RemoveFragment);
    return url.toEncoded(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment) + rawTarget;
}

} // namespace

HttpExchange::HttpExchange(Clock& clock, CurlSession& session, HttpRequest request, HttpLimits limits,
                           HttpClient::Done done)
    : session_(&session), request_(std::move(request)), limits_(std::move(limits)), done_(std::move(done)),
      silence_(clock,
               [this] {
                   fail(Silent, QString("Less than %1 bytes in %2 s").arg(limits_.stride).arg(limits_.silence / 1s));
               }),
      deadline_(clock, [this] { fail(Silent, QString("No whole answer in %1 s").arg(limits_.deadline / 1s)); }) {}

// The session's callbacks hold a plain pointer to this object, so the handle must leave the
// session before it dies.
HttpExchange::~HttpExchange() {
    closeConnection();
}

void HttpExchange::start(std::unique_ptr<RequestBody> body) {
    // These refusals go through failSoon, so that done does not run within the call that starts
    // the transfer.
    if (!isWebUrl(request_.url))
        return failSoon(BadAddress, "Not an http or https address");
    if (!isOnDomain(request_.url, limits_.hostSuffix))
        return failSoon(BadAddress, QString("Not a host of %1").arg(limits_.hostSuffix));
    body_ = std::move(body);
    if (body_) {
        // Only noted, as libcurl may be in the middle of reading the body; onRequestBody then
        // aborts and settle reports it.
        body_->unreadable = [this] { arrivals_.failure = HttpResult{FileError, "The file cannot be read to its end"}; };
    }
    send();
    // Starts the silence timer, so that looking up the host and connecting are bounded as well.
    noteLife();
}

void HttpExchange::send() {
    closeConnection();
    if (!session_)
        return fail(Unreachable, "The client has gone");
    // Each hop starts with nothing noted, so the limit on the head applies to each answer by
    // itself.
    arrivals_ = {};
    // libcurl writes here only when it has something to say; an empty text makes readEnd fall back
    // to the general one for the code.
    error_[0] = '\0';
    easy_ = curl_easy_init();
    // libcurl copies the strings it is given, so a temporary will do. The call is variadic and
    // converts nothing, which is why numbers are cast to long or curl_off_t.
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(easy_, option, value); };
    set(CURLOPT_URL, curlAddress(request_.url, rawTarget_).constData());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    set(CURLOPT_NOSIGNAL, 1L);
    // A connection of its own, closed with the exchange.
    set(CURLOPT_FRESH_CONNECT, 1L);
    set(CURLOPT_FORBID_REUSE, 1L);
    // Redirects are followed here, one connection each, so that every hop is checked.
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    // The authorities trusted are this client's alone, the system's among them.
    set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
    set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    // libcurl makes its own copy of the bytes, so this local may go; the cast only satisfies the
    // type of the field.
    curl_blob authorities{const_cast<char*>(request_.authorities.constData()), size_t(request_.authorities.size()),
                          CURL_BLOB_COPY};
    set(CURLOPT_CAINFO_BLOB, &authorities);
    set(CURLOPT_BUFFERSIZE, long(PIECE_SIZE));
    set(CURLOPT_ERRORBUFFER, error_);
    set(CURLOPT_HEADERFUNCTION, &HttpExchange::onHeadLine);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_WRITEFUNCTION, &HttpExchange::onBody);
    set(CURLOPT_WRITEDATA, this);

    // The list is not copied by libcurl, so it is kept in a member and freed only after the
    // handle.
    headers_ = curl_slist_append(headers_, "Connection: close");
    // Uncompressed, so that the length announced is the length to expect.
    headers_ = curl_slist_append(headers_, "Accept-Encoding: identity");
    // Progress is reported only for a request with a body; it is the one thing onProgress is used
    // for.
    if (body_) {
        headers_ = curl_slist_append(headers_, ("Content-Type: " + body_->contentType()).constData());
        // The body goes at once, not after a wait for the server's leave.
        headers_ = curl_slist_append(headers_, "Expect:");
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body_->length()));
        set(CURLOPT_READFUNCTION, &HttpExchange::onRequestBody);
        set(CURLOPT_READDATA, this);
        set(CURLOPT_NOPROGRESS, 0L);
        set(CURLOPT_XFERINFOFUNCTION, &HttpExchange::onProgress);
        set(CURLOPT_XFERINFODATA, this);
    }
    set(CURLOPT_HTTPHEADER, headers_);
    session_->add(
        easy_, [this](const CURLcode* ended) { settle(ended); },
        [this] {
            // Cleared first, so that closeConnection, reached through stop, does not call back
            // into a session that is being destroyed.
            session_ = nullptr;
            stop();
        });
}

void HttpExchange::closeConnection() {
    // The handle has to leave the session before it is cleaned up. Both pointers are cleared as
    // they are freed, so calling this again does nothing.
    if (easy_) {
        if (session_)
            session_->remove(easy_);
        curl_easy_cleanup(std::exchange(easy_, nullptr));
    }
    curl_slist_free_all(std::exchange(headers_, nullptr));
}

// Called once for each line of the head. Any return value other than count makes libcurl end the
// transfer.
size_t HttpExchange::onHeadLine(char* data, size_t, size_t count, void* exchange) {
    auto& self = *static_cast<HttpExchange*>(exchange);
    Arrivals& arrivals = self.arrivals_;
    // Interim heads (100 Continue) count too: together they are what came before the body.
    arrivals.headSize += qint64(count);
    if (arrivals.headSize > HttpClient::LARGEST_HEAD) {
        arrivals.failure = HttpResult{
            TooLarge, QString("The head of the answer is larger than %1 bytes").arg(HttpClient::LARGEST_HEAD)};
        return 0;
    }
    const QByteArrayView line(data, qsizetype(count));
    // A status line opens a new head, so a location noted from an interim one is forgotten.
    if (line.startsWith("HTTP/")) {
        arrivals.location.clear();
    } else if (line.trimmed().isEmpty()) {
        // The empty line ends a head, but perhaps an interim one: after status 100 the flag stays
        // false, after 200 it is set.
        long status = 0;
        curl_easy_getinfo(self.easy_, CURLINFO_RESPONSE_CODE, &status);
        arrivals.isHeadWhole = status >= 200;
    } else if (const QByteArray field = line.toByteArray(); field.toLower().startsWith("location:")) {
        // Skips the 9 characters of "location:". The name was compared in lower case, but the
        // value is cut from the line as it came.
        arrivals.location = field.mid(9).trimmed();
    }
    return count;
}

size_t HttpExchange::onBody(char* data, size_t, size_t count, void* exchange) {
    Arrivals& arrivals = static_cast<HttpExchange*>(exchange)->arrivals_;
    // libcurl may read on and on in one round from a fast peer. A piece is enough until it has been taken: the rest
    // waits in the socket, and the peer with it.
    if (arrivals.body.size() >= PIECE_SIZE) {
        // Nothing of this block is taken; libcurl keeps it and delivers it again when the transfer
        // is resumed.
        arrivals.isPaused = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    arrivals.body.append(data, qsizetype(count));
    return count;
}

size_t HttpExchange::onRequestBody(char* data, size_t size, size_t count, void* exchange) {
    auto& self = *static_cast<HttpExchange*>(exchange);
    const qint64 read = self.body_->read(data, qint64(size * count));
    // Tested before the count is returned, because 0 would tell libcurl that the body had ended
    // properly.
    if (self.arrivals_.failure)
        return CURL_READFUNC_ABORT;
    return size_t(std::max<qint64>(read, 0));
}

int HttpExchange::onProgress(void* exchange, curl_off_t, curl_off_t, curl_off_t total, curl_off_t now) {
    Arrivals& arrivals = static_cast<HttpExchange*>(exchange)->arrivals_;
    arrivals.uploadTotal = qint64(total);
    arrivals.uploaded = qint64(now);
    // Anything but 0 would abort the transfer.
    return 0;
}

void HttpExchange::settle(const CURLcode* ended) {
    // A handler may let go of the last handle, and this keeps the object alive until the function
    // returns.
    const auto self = shared_from_this();
    // The noted reason comes first: libcurl's own result would tell only that a callback had
    // stopped it.
    if (arrivals_.failure)
        return fail(arrivals_.failure->outcome, arrivals_.failure->error);
    // libcurl reports the same count many times over, so only growth is passed on: from 40000 to
    // 100000, noteMoved gets 60000.
    if (arrivals_.uploadTotal > 0 && arrivals_.uploaded > uploaded_) {
        const qint64 bytes = arrivals_.uploaded;
        noteMoved(bytes - std::exchange(uploaded_, bytes));
        // What follows the last byte is the server's work, which only the silence bounds.
        if (bytes == arrivals_.uploadTotal)
            noteLife();
        if (sent)
            sent(bytes, arrivals_.uploadTotal);
        if (!isActive())
            return;
    }
    // The flag is cleared as it is read, so one head is not handled twice.
    if (std::exchange(arrivals_.isHeadWhole, false)) {
        const int hop = redirects_;
        readHead();
        // A redirect has already put a new handle and empty arrivals in place, and the ended
        // result at hand belongs to the old connection.
        if (!isActive() || redirects_ != hop)
            return;
    }
    if (!arrivals_.body.isEmpty()) {
        readBody();
        if (!isActive())
            return;
    }
    // libcurl hands over what it held back at once, from within this call, and goes on at its next round.
    if (std::exchange(arrivals_.isPaused, false))
        curl_easy_pause(easy_, CURLPAUSE_CONT);
    // Comes last, so that the body is counted in full before it is compared with the length
    // announced.
    if (ended)
        readEnd(*ended);
}

void HttpExchange::noteLife() {
    // The next stride is counted from here, and the whole silence is allowed again.
    movedAtLife_ = moved_;
    pending_->progressed();
    silence_.startOnce(limits_.silence);
}

void HttpExchange::noteMoved(qint64 bytes) {
    moved_ += bytes;
    // With a stride of 32768, moves of 16000 bytes bring the count to 16000, 32000 and 48000, and
    // only the third restarts the timer.
    if (moved_ - movedAtLife_ >= limits_.stride)
        noteLife();
}

void HttpExchange::readHead() {
    long status = 0;
    // Stays -1 when no length is announced, and readEnd then has only libcurl's code to judge by.
    curl_off_t length = -1;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    result_.status = int(status);
    total_ = length;
    noteLife();
    // A redirect without a location, or one that may not be followed, falls through to the error
    // status below.
    if (isRedirect(result_.status) && !arrivals_.location.isEmpty() && follows())
        redirect(arrivals_.location);
    else if (!isSuccess(result_.status))
        fail(ErrorStatus, statusText(result_.status));
    else if (isTooLarge(total_))
        fail(TooLarge, sizeText(largest()));
    else if (headed)
        headed(0, total_);
}

void HttpExchange::redirect(const QByteArray& location) {
    const QUrl next = request_.url.resolved(urlOfAddress(QString::fromUtf8(location)));
    // Counted before the checks: the tenth redirect is still followed and the eleventh fails. The
    // changed count also tells settle that a new connection has begun.
    if (++redirects_ > MOST_REDIRECTS)
        return fail(Unreachable, QString("More than %1 redirects").arg(MOST_REDIRECTS));
    // Going from http to https is allowed; only the way back is refused.
    if (!isWebUrl(next) || (request_.url.scheme() == "https" && next.scheme() != "https"))
        return fail(Unreachable, "Redirect refused: it leaves https or the web");
    if (!isOnDomain(next, limits_.hostSuffix))
        return fail(Unreachable,
                    QString("Redirect refused: %1 is not a host of %2").arg(next.host(), limits_.hostSuffix));
    request_.url = next;
    // Forgotten, so that a next host that cannot be reached does not leave the redirect's status
    // in the result.
    result_.status = 0;
    total_ = -1;
    send();
}

void HttpExchange::readBody() {
    const QByteArray arrived = std::exchange(arrivals_.body, {});
    // onBody tests the size before it appends, so more than one piece may be waiting: 300 KiB goes
    // out as 256 and 44. The handler may end the exchange between two pieces, which ends the loop.
    for (qsizetype at = 0; at < arrived.size() && isActive(); at += PIECE_SIZE) {
        const QByteArray bytes = arrived.mid(at, PIECE_SIZE);
        // Checked before writing, so that no file ever holds more than is allowed.
        if (isTooLarge(loaded_ + bytes.size()))
            return fail(TooLarge, sizeText(largest()));
        // A short write, as on a full disk, counts as a failure.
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

void HttpExchange::readEnd(CURLcode code) {
    if (isSuccess(result_.status)) {
        // Either sign is enough: an error from libcurl, or 600 bytes of an announced 1000. An
        // unknown length of -1 is never greater than what was loaded.
        if (code != CURLE_OK || loaded_ < total_)
            return fail(CutShort, QString("The answer was cut short after %1 bytes").arg(loaded_));
        // Only this gives the file its name, and it must come before finish, which drops the file.
        if (file_ && !file_->commit())
            return fail(FileError, file_->errorString());
        return finish();
    }
    // Without a success status, what remains is a connection that failed or closed before a whole
    // head came.
    const QString error = error_[0] ? QString::fromUtf8(error_) : QString::fromUtf8(curl_easy_strerror(code));
    if (code == CURLE_PEER_FAILED_VERIFICATION)
        fail(Untrusted, "certificate refused: " + error);
    else if (code == CURLE_OK && result_.status != 0)
        fail(ErrorStatus, statusText(result_.status));
    else
        fail(Unreachable, error.isEmpty() ? QString("Connection closed") : error);
}

void HttpExchange::fail(HttpResult::Outcome outcome, const QString& error) {
    // The status seen so far is kept, but a body collected in part is dropped with the old result.
    result_ = {outcome, error, result_.status};
    finish();
}

void HttpExchange::failSoon(HttpResult::Outcome outcome, const QString& error) {
    // With this object as its context, the queued call is dropped if the exchange is destroyed
    // first.
    QMetaObject::invokeMethod(
        this, [this, outcome, error] { fail(outcome, error); }, Qt::QueuedConnection);
}

void HttpExchange::finish() {
    // Whatever ends the exchange first wins; a later failure or timer finds it inactive and calls
    // nothing.
    if (!isActive())
        return;
    const auto self = shared_from_this();
    // Taken out before stop clears the members. By the time done runs the connection is closed and
    // the timers are off, so it may drop the exchange or start another transfer.
    const HttpClient::Done done = std::move(done_);
    const HttpResult result = std::move(result_);
    stop();
    done(result);
}

void HttpExchange::stop() {
    silence_.stop();
    deadline_.stop();
    // Lets a simulated clock move on, as nothing is awaited here any more.
    pending_.reset();
    done_ = nullptr;
    // A file not yet committed is discarded here, and whatever stood at its path remains.
    file_.reset();
    closeConnection();
}

} // namespace tessarune
