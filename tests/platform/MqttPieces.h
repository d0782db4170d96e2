#pragma once

#include "platform/mqtt/MqttPackets.h"

#include <QList>

namespace tessarune::test {

/// The packets read from bytes that arrive in pieces, up to the first malformed one.
inline QList<Mqtt::Packet> packetsOf(const QByteArray& bytes, qsizetype pieceSize) {
    Mqtt::PacketReader reader;
    QList<Mqtt::Packet> packets;
    for (qsizetype start = 0; start < bytes.size(); start += pieceSize) {
        reader.feed(bytes.mid(start, pieceSize));
        while (const auto packet = reader.next()) {
            packets.append(*packet);
            if (packet->type == Mqtt::Packet::Type::Malformed)
                return packets;
        }
    }
    return packets;
}

} // namespace tessarune::test
