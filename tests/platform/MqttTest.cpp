/*
 * Checks packet parsing on literal bytes, and then a client against a running broker or a scripted
 * peer. The fixture turns the client's signals into words in one list, so a test can compare what
 * was told, in which order and how often. Time limits run on a simulated clock. Options have to be
 * set before open(), which builds the next client from them.
 */
#include "platform/mqtt/MqttClient.h"

#include "demo/DemoShop.h"
#include "demo/net/Broker.h"
#include "platform/MqttPieces.h"
#include "support/demo/Trickle.h"

#include "support/SimulatedClock.h"
#include "support/Testing.h"
#include <QSslSocket>

#include <QRegularExpression>

namespace tessarune::test {
namespace {

using Mqtt::Packet;
using testing::ElementsAre;

TEST(MqttPackets, AreReadHoweverTheyWereSplitAndSkippedWhenTooLarge) {
    using enum Packet::Type;
    const QByteArray payload(200, 'x');
    // The hex holds a connection refused with code 5, a subscription refused with 0x80, a ping
    // answer, and a publication of quality 1, whose packet number 0009 must not end up in the
    // payload. The 70,000 bytes after it are 0x30, itself the first byte of a publication, so a
    // reader that lost count while skipping would find packets among them.
    const QByteArray bytes = QByteArray::fromHex("20020005 9003000180 d000 3207000174000968 69") +
                             Mqtt::publishPacket("big", QByteArray(70'000, '\x30')) + Mqtt::publishPacket("é", payload);
    const QList<Packet> expected{
        {ConnAck, 5}, {SubAck, 0x80}, {Ignored}, {Publish, 0, "t", "hi"}, {Ignored}, {Publish, 0, "é", payload}};
    for (const qsizetype pieceSize : {1, 7, 1000, 1'000'000})
        EXPECT_EQ(packetsOf(bytes, pieceSize), expected) << pieceSize;
}

TEST(MqttPackets, MalformedOnesAreToldApart) {
    // In turn: a length unfinished after four bytes, a ConnAck and a SubAck too short for their
    // code, a publication without a topic length, a topic of 5 bytes with one present, quality 1
    // without a packet number, and quality 3, which does not exist.
    for (const char* digits :
         {"30ffffffff", "200100", "90020001", "3000", "3003000574", "3203000174", "3605000174 0001"})
        EXPECT_THAT(packetsOf(QByteArray::fromHex(digits), 1), ElementsAre(Packet{Packet::Type::Malformed})) << digits;
}

class MqttWithBroker : public testing::Test {
protected:
    /// Opens a new client and waits for the broker's answer.
    void open() {
        client = std::make_unique<MqttClient>(clock, options);
        QObject::connect(client.get(), &MqttClient::connected, [this] { events << "connected"; });
        QObject::connect(client.get(), &MqttClient::subscribed, [this] { events << "subscribed"; });
        QObject::connect(client.get(), &MqttClient::closed, [this] { events << "closed"; });
        QObject::connect(client.get(), &MqttClient::failed, [this](const QString& why) {
            events << "failed";
            reason = why;
        });
        QObject::connect(client.get(), &MqttClient::received,
                         [this](const QString& topic, const QByteArray& payload) { events << topic + ' ' + payload; });
        client->open();
        clock.settle();
    }

    // Returns everything told so far, not just count events, so a surplus one shows up in the
    // caller's comparison.
    QStringList takeEvents(int count) {
        EXPECT_TRUE(waitUntil([&] { return events.size() >= count; }));
        return std::exchange(events, {});
    }

    bool brokerLogs(const QString& text, int times = 1) {
        return waitUntil([&] { return broker.log().count(text) == times; });
    }

    // The order matters: the broker needs the certificate, and the options need both. The client
    // comes last and is destroyed first, while the list its slots write to still exists.
    QTemporaryDir keys;
    demo::Certificate certificate = demo::Certificate::inFolder(keys.path());
    demo::Broker broker{certificate};
    SimulatedClock clock;
    MqttOptions options{.broker = broker.endpoint(),
                        .caFile = certificate.certificateFile,
                        .clientId = "shop7",
                        .userName = demo::DemoShop::MQTT_LOGIN,
                        .password = demo::DemoShop::MQTT_PASSWORD,
                        .keepAlive = 30'000s};
    QStringList events;
    QString reason;
    std::unique_ptr<MqttClient> client;
};

TEST_F(MqttWithBroker, SubscribesPublishesAndOutlivesAFlood) {
    open();
    ASSERT_TRUE(client->subscribe("shop/in"));
    clock.settle();
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("connected", "subscribed"));
    EXPECT_TRUE(brokerLogs("as shop7 (p2, c1, k30000"));
    EXPECT_TRUE(brokerLogs("No will message specified"));

    EXPECT_TRUE(client->publish("shop/in", "été"));
    // This one reaches the broker, which logs three publications, but gives no event here. The
    // empty message after it still arrives, so the connection has survived.
    EXPECT_TRUE(client->publish("shop/in", QByteArray(1'000'000, '?')));
    EXPECT_TRUE(client->publish("shop/in", ""));
    EXPECT_THAT(takeEvents(2), ElementsAre("shop/in été", "shop/in "));
    EXPECT_TRUE(brokerLogs("Received PUBLISH from shop7 (d0, q0, r0", 3));
}

TEST_F(MqttWithBroker, PingsAtHalfTheKeepAliveAndClosesWithoutAWord) {
    open();
    clock.advance(14'999s);
    // A marker: packets of one connection arrive in order, so once this is logged, a ping sent
    // earlier would be in the log too.
    client->publish("mark", "");
    ASSERT_TRUE(brokerLogs("Received PUBLISH"));
    EXPECT_FALSE(broker.log().contains("PINGREQ"));
    // The clock now stands at 30,000 s, with pings due at 15,000 and 30,000. Had the publication
    // restarted the wait, there would be one ping, at 29,999.
    clock.advance(15'001s);
    EXPECT_TRUE(brokerLogs("Received PINGREQ", 2));

    client->publish("last", "");
    client->close();
    EXPECT_FALSE(client->publish("late", ""));
    clock.advance(24h);
    EXPECT_TRUE(brokerLogs("Received PUBLISH", 2));
    // The end of the connection is awaited first, as until then a DISCONNECT might still be on its
    // way.
    EXPECT_TRUE(waitUntil([&] { return broker.log().contains(QRegularExpression("Client shop7 (closed|disconn)")); }));
    EXPECT_FALSE(broker.log().contains("DISCONNECT"));
    EXPECT_THAT(events, ElementsAre("connected"));
}

TEST_F(MqttWithBroker, EachLossIsToldOnceAndTheClientCanOpenAgain) {
    open();
    broker.stop();
    EXPECT_THAT(takeEvents(2), ElementsAre("connected", "closed"));
    EXPECT_FALSE(client->publish("dropped", ""));

    client->open();
    // A client that tried again by itself would add a second "failed" during this hour.
    clock.advance(1h);
    EXPECT_THAT(takeEvents(1), ElementsAre("failed"));

    broker.start();
    client->open();
    clock.advance(1h);
    EXPECT_THAT(takeEvents(1), ElementsAre("connected"));
    EXPECT_FALSE(broker.log().contains("dropped"));
}

TEST_F(MqttWithBroker, ARefusalOrAnUntrustedBrokerIsOneFailure) {
    options.password = "wrong";
    open();
    EXPECT_EQ(reason, "Connection refused: not authorised");

    options.password = demo::DemoShop::MQTT_PASSWORD;
    options.caFile.clear();
    open();
    clock.advance(1h);
    EXPECT_THAT(events, ElementsAre("failed", "failed"));
    EXPECT_FALSE(broker.log().contains("as shop7"));
}

TEST_F(MqttWithBroker, AnAttemptThatGetsNoAnswerFailsHoweverManyBytesTrickleIn) {
    for (const bool trickles : {false, true}) {
        SCOPED_TRACE(trickles ? "trickling" : "mute");
        events.clear();
        const ScriptedServer peer(certificate);
        options.broker.port = peer.serverPort();
        clock.setPatience(0ms);
        open();
        QSslSocket* socket = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (socket = peer.findChild<QSslSocket*>()) && socket->isEncrypted(); }));
        // The head of a publication that never ends, and then a byte every 5 s.
        socket->write(trickles ? "\x30\xff\xff\x03" : "");
        const Milliseconds start = clock.elapsed();
        // The head announces 3 * 16,384 + 127 * 128 + 127 = 65,535 bytes, so these single bytes
        // never complete it. The loop ends at most 5 s before the limit, and the steps below stop
        // 1 s short of it and then exactly on it.
        while (clock.elapsed() - start < MqttClient::CONNECT_LIMIT - 5s) {
            socket->write(trickles ? "." : "");
            ASSERT_TRUE(Trickle::waitUntilRead(*socket));
            clock.advance(5s);
        }
        clock.advance(start + MqttClient::CONNECT_LIMIT - 1s - clock.elapsed());
        EXPECT_TRUE(events.isEmpty());
        clock.advance(1s);
        EXPECT_THAT(events, ElementsAre("failed"));
    }
}

TEST_F(MqttWithBroker, ASlotMayDestroyTheClient) {
    open();
    client->subscribe("in");
    client->publish("in", "first");
    client->publish("in", "second");
    // Connected after the slot of open(), so "in first" is recorded before the client goes. The
    // client is destroyed inside its own signal and must not touch itself afterwards, not even to
    // tell of "second".
    QObject::connect(client.get(), &MqttClient::received, [this] { client.reset(); });
    ASSERT_TRUE(waitUntil([&] { return !client; }));
    clock.advance(24h);
    EXPECT_THAT(events, ElementsAre("connected", "subscribed", "in first"));
}

} // namespace
} // namespace tessarune::test
