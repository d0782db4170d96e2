/*
 * Gathers the bytes of each connection until a whole request is there, records it and hands it to
 * the test's script, which answers through the request's socket. Reading and pouring are driven by
 * socket signals, so they go on only while the event loop runs. Sockets belong to the server,
 * which is why a recorded request can still be answered or asked for its state later.
 */
#include "support/demo/ScriptedServer.h"

#include <QSslSocket>

namespace tessarune::test {

QByteArray ScriptedServer::Request::header(const QByteArray& name) const {
    for (const QByteArray& field : head.split('\n')) {
        // Names match in any case and the first field wins. Splitting at LF leaves a CR at the end
        // of the value, which `trimmed` removes.
        if (field.toLower().startsWith(name.toLower() + ':'))
            return field.mid(name.size() + 1).trimmed();
    }
    return {};
}

void ScriptedServer::Request::answer(const QByteArray& content, int status, const QByteArray& headers) const {
    endWith(ScriptedServer::head(content.size(), status, headers) + content);
}

void ScriptedServer::Request::endWith(const QByteArray& bytes) const {
    socket->write(bytes);
    // Qt sends what is still in its buffer before it closes, so the bytes just written are not
    // lost.
    socket->disconnectFromHost();
}

void ScriptedServer::Request::pour(qint64 size) const {
    static constexpr qint64 PIECE = 256 << 10;
    QTcpSocket* to = socket;
    const auto goOn = [to, size] {
        // The count lives on the socket, not in the request, since requests are copied and
        // `poured` may be asked through another copy.
        const qint64 poured = to->property("poured").toLongLong();
        // The next piece waits until Qt's buffer is empty, which keeps an endless pour from
        // filling the memory. A size of 600 KiB goes out as 256, 256 and 88 KiB; the next run
        // finds 0 left and closes.
        if (to->bytesToWrite() > 0 || to->state() != QAbstractSocket::ConnectedState)
            return;
        const qint64 piece = size < 0 ? PIECE : std::min(PIECE, size - poured);
        if (piece <= 0)
            return to->disconnectFromHost();
        to->write(QByteArray(piece, '\xff'));
        to->setProperty("poured", poured + piece);
    };
    QObject::connect(to, &QTcpSocket::bytesWritten, to, goOn);
    // The first piece has to be written here, as `bytesWritten` comes only after a write.
    goOn();
}

qint64 ScriptedServer::Request::poured() const {
    return socket->property("poured").toLongLong();
}

ScriptedServer::ScriptedServer(std::optional<demo::Certificate> certificate) : certificate_(std::move(certificate)) {
    listen(QHostAddress::LocalHost);
}

QString ScriptedServer::address(const QString& path) const {
    return (certificate_ ? "https" : "http") + QString("://127.0.0.1:%1").arg(serverPort()) + path;
}

QByteArray ScriptedServer::head(qint64 length, int status, const QByteArray& headers) {
    // A negative length leaves the field out, so only the closing of the connection marks the end
    // of the content.
    const QByteArray announced = length < 0 ? "" : "Content-Length: " + QByteArray::number(length) + "\r\n";
    return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n" + announced + headers + "\r\n";
}

void ScriptedServer::incomingConnection(qintptr descriptor) {
    auto* socket = new QSslSocket(this);
    // A QSslSocket that never starts encryption works as a plain TCP socket, so one type serves
    // both http and https.
    socket->setSocketDescriptor(descriptor);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // The mutable lambda keeps a buffer for each connection, so requests that arrive in parts on
    // several connections do not mix.
    connect(socket, &QSslSocket::readyRead, this,
            [this, socket, buffer = QByteArray()]() mutable { read(socket, buffer); });
    if (certificate_) {
        socket->setLocalCertificate(certificate_->certificateFile);
        socket->setPrivateKey(certificate_->keyFile, QSsl::Ec);
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        socket->startServerEncryption();
    }
}

void ScriptedServer::read(QTcpSocket* socket, QByteArray& buffer) {
    buffer += socket->readAll();
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    Request request{.line = buffer.left(buffer.indexOf('\r')), .head = buffer.left(headEnd), .socket = socket};
    // With the blank line at 100 and a Content-Length of 20, 124 bytes are needed. A missing field
    // reads as 0, so such a request is whole once its head is.
    if (buffer.size() < headEnd + 4 + request.header("Content-Length").toLongLong())
        return;
    // Emptying the buffer lets a further request on the same connection start afresh.
    request.body = std::exchange(buffer, {}).mid(headEnd + 4);
    requests.append(request);
    if (script)
        script(request);
}

} // namespace tessarune::test
