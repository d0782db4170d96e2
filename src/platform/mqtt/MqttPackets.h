#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>

/// The packets of MQTT 3.1.1 that a client needs at quality of service 0. Texts hold 65535 bytes at most.
namespace tessarune::Mqtt {

/// Asks for a clean session, with a user name and a password and without a will.
QByteArray connectPacket(const QString& clientId, const QString& userName, const QString& password,
                         std::chrono::seconds keepAlive);
QByteArray subscribePacket(quint16 packetId, const QString& topic);
/// Not retained.
QByteArray publishPacket(const QString& topic, const QByteArray& payload);
QByteArray pingPacket();

/// A packet from the broker.
struct Packet {
    enum class Type {
        ConnAck,
        SubAck,
        Publish,
        /// Of no concern to this client, or too large to keep.
        Ignored,
        /// Nothing after it can be trusted: the connection must end.
        Malformed
    };

    Type type = Type::Ignored;
    /// Of a `ConnAck` or a `SubAck`: 0 when the broker agrees.
    int returnCode = 0;
    QString topic;
    QByteArray payload;

    bool operator==(const Packet&) const = default;
};

/// Cuts the broker's bytes into packets, however they were split on the way.
class PacketReader {
public:
    /// A longer packet is skipped as it arrives, and never held in memory.
    static constexpr qsizetype MAX_PACKET_SIZE = 64 << 10;

    void feed(const QByteArray& bytes);
    /// The next packet; nothing until more bytes have been fed. Once `Malformed`, always `Malformed`.
    std::optional<Packet> next();

private:
    QByteArray buffer_;
    qsizetype toSkip_ = 0;
};

} // namespace tessarune::Mqtt
