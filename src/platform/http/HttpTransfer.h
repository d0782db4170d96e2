#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace tessarune {

/// How a transfer ended.
struct HttpResult {
    enum class Outcome {
        /// The whole answer arrived, with a status from 200 to 299.
        Success,
        /// Not an http or https address.
        BadAddress,
        /// No answer: unknown host, refused or dropped connection, refused redirect.
        Unreachable,
        /// The server's certificate was refused.
        Untrusted,
        /// The answer did not come in the time allowed: too few bytes moved for a while, or the deadline passed.
        Silent,
        /// The server answered with another status.
        ErrorStatus,
        /// The connection ended in the middle of the answer.
        CutShort,
        /// A document, a stream or a download is larger than allowed.
        TooLarge,
        /// The file to upload cannot be read, or the downloaded one cannot be written.
        FileError
    };

    Outcome outcome = Outcome::Success;
    /// What went wrong, in English. It never quotes the address, whose query may hold a secret.
    QString error;
    /// The HTTP status; 0 when none came.
    int status = 0;
    /// The document of a successful `get`, `post` or `upload`.
    QByteArray body;

    bool ok() const { return outcome == Outcome::Success; }
};

class HttpExchange;

/// Keeps a transfer going. Destroying or replacing it aborts the transfer, and no handler runs after that.
class [[nodiscard]] HttpTransfer {
public:
    HttpTransfer() = default;
    explicit HttpTransfer(std::shared_ptr<HttpExchange> exchange) : exchange_(std::move(exchange)) {}
    HttpTransfer(HttpTransfer&&) noexcept = default;
    HttpTransfer& operator=(HttpTransfer&& other) noexcept;
    ~HttpTransfer() { abort(); }

    /// False from the moment at which `done` is called.
    bool isActive() const;
    void abort();

private:
    std::shared_ptr<HttpExchange> exchange_;
};

} // namespace tessarune
