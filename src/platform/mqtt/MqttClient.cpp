/*
 * Runs one broker connection at a time. `open` starts TLS, the finished handshake sends CONNECT,
 * and an accepting answer stops the connect limit, starts the pings and lets `subscribe` and
 * `publish` through. Incoming bytes pass from the socket through the packet reader to `handle`,
 * which turns them into signals. Every ending goes through `close`, which resets the state before
 * any signal, so a slot can open the client again at once.
 */
#include "platform/mqtt/MqttClient.h"

#include "platform/console/LogChannel.h"
#include "platform/http/Tls.h"

#include <QPointer>
#include <QSslSocket>

namespace tessarune {
namespace {

constexpr LogChannel LOG("MQTT");

constexpr qint64 READ_BUFFER_SIZE = 64 << 10;
/// With this much still unsent, the broker has stopped reading.
constexpr qint64 MAX_BACKLOG = 1 << 20;

QString refusalText(int returnCode) {
    static const QStringList reasons{"unacceptable protocol version", "identifier rejected", "server unavailable",
                                     "bad user name or password", "not authorised"};
    // Codes 1 to 5 pick the text at index 0 to 4; any other falls back to its number, such as
    // "code 6".
    return "Connection refused: " + reasons.value(returnCode - 1, QString("code %1").arg(returnCode));
}

} // namespace

MqttClient::MqttClient(Clock& clock, MqttOptions options)
    : options_(std::move(options)), connectLimit_(clock, [this] { fail("The broker does not answer"); }),
      ping_(clock, [this] { send(Mqtt::pingPacket()); }) {}

MqttClient::~MqttClient() {
    close();
}

void MqttClient::open() {
    close();
    pending_.emplace();
    connectLimit_.startOnce(CONNECT_LIMIT);

    socket_ = new QSslSocket;
    socket_->setSslConfiguration(tlsConfiguration(options_.caFile));
    socket_->setReadBufferSize(READ_BUFFER_SIZE);
    connect(socket_, &QSslSocket::encrypted, this, [this] {
        socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // Pings may be hours apart; in between, the system notices a broker that has vanished.
        socket_->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
        send(Mqtt::connectPacket(options_.clientId, options_.userName, options_.password, options_.keepAlive));
    });
    // Queued, so that no slot of the owner runs inside the socket's own code, or inside `open` or `publish`.
    const auto later = [this, socket = QPointer(socket_)](void (MqttClient::*step)()) {
        // A queued step can arrive after `close` or another `open`. The comparison drops it then,
        // and the QPointer, null once its socket is deleted, rules out a new socket that got the
        // same address.
        return [this, socket, step] {
            if (socket && socket == socket_)
                (this->*step)();
        };
    };
    connect(socket_, &QSslSocket::readyRead, this, later(&MqttClient::readPackets), Qt::QueuedConnection);
    connect(socket_, &QSslSocket::errorOccurred, this, later(&MqttClient::handleSocketError), Qt::QueuedConnection);
    socket_->connectToHostEncrypted(options_.broker.host, options_.broker.port);
}

void MqttClient::close() {
    connected_ = false;
    connectLimit_.stop();
    ping_.stop();
    pending_.reset();
    reader_ = {};
    // `socket_` is cleared and the signals are disconnected before the socket closes, so that
    // closing it cannot start a step here. The socket is deleted on leaving this block.
    if (const std::unique_ptr<QSslSocket> socket{std::exchange(socket_, nullptr)}) {
        socket->disconnect(this);
        socket->close();
    }
}

bool MqttClient::subscribe(const QString& topic) {
    // Packet identifiers run from 1 to 65535 and skip 0, which MQTT forbids: 0 gives 1, and 65535
    // gives 1 again.
    lastPacketId_ = lastPacketId_ % 0xFFFF + 1;
    if (!connected_ || !send(Mqtt::subscribePacket(lastPacketId_, topic)))
        return false;
    pending_.emplace();
    return true;
}

bool MqttClient::publish(const QString& topic, const QByteArray& payload) {
    return connected_ && send(Mqtt::publishPacket(topic, payload));
}

bool MqttClient::send(const QByteArray& packet) {
    // Needs a socket, which callers ensure by checking `connected_` or by running only while one
    // is open. Plain and encrypted bytes both count as backlog, and a refused packet is dropped
    // rather than kept for later.
    if (socket_->state() != QAbstractSocket::ConnectedState ||
        socket_->bytesToWrite() + socket_->encryptedBytesToWrite() > MAX_BACKLOG)
        return false;
    socket_->write(packet);
    // At once, for the event loop may be about to end.
    socket_->flush();
    return true;
}

void MqttClient::readPackets() {
    // The socket goes when a slot closes or destroys the client.
    const QPointer socket(socket_);
    // The socket is tested before any member is touched, since the client itself may be gone.
    // Buffered packets are handled before more is read, so the reader takes in at most one further
    // piece at a time.
    while (socket) {
        if (const auto packet = reader_.next())
            handle(*packet);
        else if (socket->bytesAvailable() > 0)
            reader_.feed(socket->read(READ_BUFFER_SIZE));
        else
            return;
    }
}

void MqttClient::handle(const Mqtt::Packet& packet) {
    using enum Mqtt::Packet::Type;
    // The first packet has to be the broker's answer to CONNECT; anything else before it ends the
    // attempt.
    if (packet.type == Malformed || (!connected_ && packet.type != ConnAck)) {
        fail("The broker does not speak MQTT 3.1.1");
    } else if (!connected_) {
        if (packet.returnCode != 0)
            return fail(refusalText(packet.returnCode));
        connected_ = true;
        connectLimit_.stop();
        pending_.reset();
        // Converted before halving, so that one second gives 500 ms and not zero. The default of
        // 60 seconds gives a ping every 30.
        ping_.startRepeating(Milliseconds(options_.keepAlive) / 2);
        // Comes last, because a slot may destroy the client.
        emit connected();
    } else if (packet.type == SubAck) {
        pending_.reset();
        if (packet.returnCode == 0)
            emit subscribed();
        else
            LOG.warn("The broker refuses the subscription");
    } else if (packet.type == Publish) {
        emit received(packet.topic, packet.payload);
    }
}

void MqttClient::handleSocketError() {
    // What came before the end counts first: a refusal says more than the closing that follows it.
    const QPointer socket(socket_);
    readPackets();
    // Reading has already closed this connection, by a failure or from a slot, so a second ending
    // must not be reported.
    if (!socket)
        return;
    // A closing by the broker counts as `closed` only after it had accepted the connection; before
    // that it is a failure.
    if (!connected_ || socket->error() != QAbstractSocket::RemoteHostClosedError)
        return fail(socket->errorString());
    close();
    emit closed();
}

void MqttClient::fail(const QString& reason) {
    close();
    emit failed(reason);
}

} // namespace tessarune
