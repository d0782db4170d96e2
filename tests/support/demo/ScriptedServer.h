#pragma once

#include "demo/net/Certificate.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <optional>

namespace tessarune::test {

/// A web server on the test's own event loop whose every byte the test decides, to behave as no real one would.
class ScriptedServer final : public QTcpServer {
public:
    struct Request {
        /// "GET /path HTTP/1.1"
        QByteArray line;
        QByteArray head;
        QByteArray body;
        /// Lives as long as the server.
        QTcpSocket* socket;

        QByteArray header(const QByteArray& name) const;
        /// Writes a whole answer and closes. Each of `headers` ends with CR LF.
        void answer(const QByteArray& content, int status = 200, const QByteArray& headers = {}) const;
        /// Writes the bytes as they are and closes.
        void endWith(const QByteArray& bytes) const;
        /// Writes `size` bytes of filler, for ever when negative, as fast as the connection takes them and no faster,
        /// and then closes.
        void pour(qint64 size) const;
        /// What `pour` has written so far.
        qint64 poured() const;
        bool isDropped() const { return socket->state() == QAbstractSocket::UnconnectedState; }
    };

    /// Speaks TLS when given a certificate.
    explicit ScriptedServer(std::optional<demo::Certificate> certificate = {});

    QString address(const QString& path = "/") const;
    /// The head of an answer; without a length when `length` is negative.
    static QByteArray head(qint64 length, int status = 200, const QByteArray& headers = {});

    /// Runs for each whole request. Without it, requests go unanswered.
    std::function<void(const Request&)> script;
    QList<Request> requests;

private:
    void incomingConnection(qintptr descriptor) override;
    void read(QTcpSocket* socket, QByteArray& buffer);

    std::optional<demo::Certificate> certificate_;
};

} // namespace tessarune::test
