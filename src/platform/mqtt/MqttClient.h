#pragma once

#include "platform/clock/PendingIo.h"
#include "platform/clock/Timer.h"
#include "platform/mqtt/MqttPackets.h"
#include "platform/settings/Settings.h"

#include <QObject>

class QSslSocket;

namespace tessarune {

struct MqttOptions {
    Endpoint broker;
    /// A PEM file of authorities trusted besides the system's.
    QString caFile;
    QString clientId;
    QString userName;
    QString password;
    /// From 1 to 65535 seconds. A ping is sent every half of it.
    std::chrono::seconds keepAlive = 60s;
};

/// An MQTT 3.1.1 client over verified TLS: clean session, quality of service 0, no will, nothing retained.
///
/// Each `open` ends in exactly one `failed` or one `closed`, unless `close` comes first; when to try again is up to
/// the owner. Signals come from the event loop, and their slots may open, close or destroy the client.
class MqttClient : public QObject {
    Q_OBJECT

public:
    /// An attempt that the broker has not accepted by then fails.
    static constexpr Milliseconds CONNECT_LIMIT = 30s;

    MqttClient(Clock& clock, MqttOptions options);
    ~MqttClient() override;

    /// Starts an attempt, in place of any attempt or connection there is.
    void open();
    /// Closes the TLS connection, with no DISCONNECT packet and no signal.
    void close();

    /// Both give false, and send nothing then or later, while the client is not connected.
    bool subscribe(const QString& topic);
    bool publish(const QString& topic, const QByteArray& payload);

signals:
    /// The broker has accepted the connection.
    void connected();
    /// The broker has granted a subscription.
    void subscribed();
    /// A publication of more than `Mqtt::PacketReader::MAX_PACKET_SIZE` is dropped instead.
    void received(const QString& topic, const QByteArray& payload);
    /// The attempt was refused or went unanswered, or the connection broke with an error.
    void failed(const QString& reason);
    /// The broker has closed a connection that it had accepted.
    void closed();

private:
    bool send(const QByteArray& packet);
    void readPackets();
    void handle(const Mqtt::Packet& packet);
    void handleSocketError();
    void fail(const QString& reason);

    MqttOptions options_;
    QSslSocket* socket_ = nullptr;
    Mqtt::PacketReader reader_;
    bool connected_ = false;
    quint16 lastPacketId_ = 0;
    Timer connectLimit_;
    Timer ping_;
    /// Held until the broker has answered the connection, or a subscription.
    std::optional<PendingIo> pending_;
};

} // namespace tessarune
