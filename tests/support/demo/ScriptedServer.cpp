#include "support/demo/ScriptedServer.h"

#include <QSslSocket>

namespace tessarune::test {

QByteArray ScriptedServer::Request::header(const QByteArray& name) const {
    for (const QByteArray& field : head.split('\n')) {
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
    socket->disconnectFromHost();
}

ScriptedServer::ScriptedServer(std::optional<demo::Certificate> certificate) : certificate_(std::move(certificate)) {
    listen(QHostAddress::LocalHost);
}

QString ScriptedServer::address(const QString& path) const {
    return (certificate_ ? "https" : "http") + QString("://127.0.0.1:%1").arg(serverPort()) + path;
}

QByteArray ScriptedServer::head(qint64 length, int status, const QByteArray& headers) {
    return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nContent-Length: " + QByteArray::number(length) +
           "\r\n" + headers + "\r\n";
}

void ScriptedServer::incomingConnection(qintptr descriptor) {
    auto* socket = new QSslSocket(this);
    socket->setSocketDescriptor(descriptor);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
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
    if (buffer.size() < headEnd + 4 + request.header("Content-Length").toLongLong())
        return;
    request.body = std::exchange(buffer, {}).mid(headEnd + 4);
    requests.append(request);
    if (script)
        script(request);
}

} // namespace tessarune::test
