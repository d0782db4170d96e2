/*
 * Builds the packets a client sends and cuts the received byte stream back into packets. Outgoing
 * bodies are joined from length-prefixed strings and numbers, then wrapped with a first byte and a
 * variable-length size. On the way in, `feed` appends bytes as they come and `next` takes one
 * packet per call, giving nothing while the packet at the front is incomplete.
 */
#include "platform/mqtt/MqttPackets.h"

#include <QtEndian>

#include <algorithm>

namespace tessarune::Mqtt {
namespace {

// First bytes: the packet's type, then its flags.
constexpr quint8 CONNECT = 0x10;
constexpr quint8 CONNACK = 0x20;
constexpr quint8 PUBLISH = 0x30;
// MQTT requires the flag bits 0010 on this type.
constexpr quint8 SUBSCRIBE = 0x82;
constexpr quint8 SUBACK = 0x90;
constexpr quint8 PINGREQ = 0xC0;
constexpr quint8 TYPE_BITS = 0xF0;
constexpr quint8 QOS_BITS = 0x06;

constexpr char PROTOCOL_LEVEL = 4;
// User name 0x80, password 0x40 and clean session 0x02, so the body must carry both strings after
// the client identifier.
constexpr char USER_PASSWORD_CLEAN_SESSION = static_cast<char>(0xC2);
constexpr int MAX_LENGTH_BYTES = 4;

QByteArray u16(quint16 number) {
    QByteArray bytes(2, 0);
    qToBigEndian(number, bytes.data());
    return bytes;
}

QByteArray text(const QString& text) {
    // The 16-bit prefix counts UTF-8 bytes, not characters, hence the cut at 65535.
    const QByteArray utf8 = text.toUtf8().left(0xFFFF);
    return u16(utf8.size()) + utf8;
}

QByteArray packet(quint8 first, const QByteArray& body) {
    QByteArray bytes(1, static_cast<char>(first));
    qsizetype length = body.size();
    // Seven bits a byte, lowest first, with the high bit set while more follow: 321 becomes 0xC1
    // 0x02. An empty body still gets one zero byte.
    for (; length > 0x7F; length >>= 7)
        bytes += static_cast<char>(0x80 | (length & 0x7F));
    return bytes + static_cast<char>(length) + body;
}

Packet malformed() {
    return {Packet::Type::Malformed};
}

Packet parsePublish(quint8 first, QByteArrayView body) {
    // Both quality bits set is an invalid level, and the topic's length needs two bytes.
    if (body.size() < 2 || (first & QOS_BITS) == QOS_BITS)
        return malformed();
    const qsizetype topicSize = qFromBigEndian<quint16>(body.data());
    // A packet identifier is present only above quality 0. Topic "a/b" thus puts the payload at
    // offset 5, or at 7 with an identifier.
    const qsizetype packetIdSize = first & QOS_BITS ? 2 : 0;
    const qsizetype payloadStart = 2 + topicSize + packetIdSize;
    if (payloadStart > body.size())
        return malformed();
    return {.type = Packet::Type::Publish,
            .topic = QString::fromUtf8(body.sliced(2, topicSize)),
            .payload = body.sliced(payloadStart).toByteArray()};
}

Packet parse(quint8 first, QByteArrayView body) {
    switch (first & TYPE_BITS) {
    case CONNACK:
        return body.size() == 2 ? Packet{Packet::Type::ConnAck, static_cast<quint8>(body[1])} : malformed();
    case SUBACK:
        // Two bytes of packet identifier come before the first return code.
        return body.size() >= 3 ? Packet{Packet::Type::SubAck, static_cast<quint8>(body[2])} : malformed();
    case PUBLISH:
        return parsePublish(first, body);
    default:
        return {};
    }
}

} // namespace

QByteArray connectPacket(const QString& clientId, const QString& userName, const QString& password,
                         std::chrono::seconds keepAlive) {
    return packet(CONNECT, text("MQTT") + PROTOCOL_LEVEL + USER_PASSWORD_CLEAN_SESSION + u16(keepAlive.count()) +
                               text(clientId) + text(userName) + text(password));
}

QByteArray subscribePacket(quint16 packetId, const QString& topic) {
    // The closing zero byte asks for quality of service 0.
    return packet(SUBSCRIBE, u16(packetId) + text(topic) + '\0');
}

QByteArray publishPacket(const QString& topic, const QByteArray& payload) {
    return packet(PUBLISH, text(topic) + payload);
}

QByteArray pingPacket() {
    return packet(PINGREQ, {});
}

void PacketReader::feed(const QByteArray& bytes) {
    // The rest of an oversized packet is discarded here as it arrives, without ever being
    // buffered.
    const qsizetype skipped = std::min(toSkip_, bytes.size());
    toSkip_ -= skipped;
    buffer_.append(QByteArrayView(bytes).sliced(skipped));
}

std::optional<Packet> PacketReader::next() {
    qsizetype length = 0;
    qsizetype headSize = 1;
    for (bool more = true; more; ++headSize) {
        // A fourth length byte that still announces another breaks the format.
        if (headSize > MAX_LENGTH_BYTES)
            return malformed();
        if (headSize >= buffer_.size())
            return std::nullopt;
        const quint8 byte = buffer_.at(headSize);
        // Undoes the encoding in `packet`: 0xC1 0x02 gives 0x41 + (2 << 7) = 321, with `headSize`
        // ending at 3.
        length |= qsizetype(byte & 0x7F) << 7 * (headSize - 1);
        more = byte & 0x80;
    }

    const qsizetype size = headSize + length;
    if (length > MAX_PACKET_SIZE) {
        // Drops what has arrived and leaves the remainder to `feed`. Returning a packet instead of
        // nothing keeps the caller's loop going, for complete packets may follow in the buffer.
        toSkip_ = std::max<qsizetype>(size - buffer_.size(), 0);
        buffer_.remove(0, size);
        return Packet{};
    }
    if (buffer_.size() < size)
        return std::nullopt;
    Packet packet = parse(buffer_.at(0), QByteArrayView(buffer_).sliced(headSize, length));
    // A malformed packet stays at the front, so further calls report it again until the reader is
    // replaced.
    if (packet.type != Packet::Type::Malformed)
        buffer_.remove(0, size);
    return packet;
}

} // namespace tessarune::Mqtt
