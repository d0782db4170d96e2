/*
 * Acts as a remote control over an MQTT client that shares the shop's clock. Commands gain a name
 * and key and go out on the `/in` topic, while what arrives under `/out/` collects in one list
 * until a caller takes it. Sending waits for the player's console to report the reading; taking
 * the list waits for a marker published through the player itself.
 */
#include "support/rig/RemoteApp.h"

#include "controllers/MQTTControl.h"
#include "demo/net/Broker.h"
#include "platform/Json.h"
#include "support/rig/Shop.h"

namespace tessarune::test {

using namespace demo::DemoShop;

RemoteApp::RemoteApp(Shop& shop)
    : shop_(shop), client_(shop.clock, {.broker = shop.service.broker().endpoint(),
                                        .caFile = shop.service.settings().caFile,
                                        .clientId = "remote-app",
                                        .userName = MQTT_LOGIN,
                                        .password = MQTT_PASSWORD,
                                        .keepAlive = 30'000s}) {
    // Runs at each `connected` signal, so a later connection subscribes again.
    QObject::connect(&client_, &MqttClient::connected, [this] { client_.subscribe(MQTT_TOPIC + QString("/out/#")); });
    QObject::connect(&client_, &MqttClient::received, [this](const QString& topic, const QByteArray& payload) {
        // `sliced` drops the base topic, leaving for instance `/out/state`. A payload that cannot
        // be read as JSON is still listed, with its raw bytes.
        received_.append(
            {topic.sliced(qstrlen(MQTT_TOPIC)), Json::read(payload).value_or(Value()).toRecord(), payload});
    });
    client_.open();
    shop.settle();
}

void RemoteApp::command(const QString& name, Record fields) {
    fields.set("cmd", name);
    fields.set("k1", MQTT_KEY);
    send(Json::write(fields));
}

void RemoteApp::send(const QByteArray& payload) {
    bool read = false;
    const QObject listener;
    // Connected before the post, so that the console line cannot be missed. The connection ends
    // with this local object, before `read` goes out of scope.
    QObject::connect(&shop_.device().console, &Console::lineAdded, &listener,
                     [&read](const ConsoleLine& line) { read |= line.text.startsWith("Publish:"); });
    post(payload);
    EXPECT_TRUE(waitUntil([&read] { return read; })) << "The player has not read " << payload.toStdString();
    shop_.settle();
}

void RemoteApp::post(const QByteArray& payload) {
    EXPECT_TRUE(client_.publish(MQTT_TOPIC + QString("/in"), payload));
}

QList<RemoteApp::Publication> RemoteApp::takePublications() {
    // The broker keeps the player's order, so nothing is still on its way once this has arrived.
    const Record end{{"type", "end of the test's list"}};
    shop_.engine().remoteControl().publish(end);
    if (waitUntil([&] { return !received_.isEmpty() && received_.last().message == end; }))
        received_.removeLast();
    else
        ADD_FAILURE() << "The player is not connected to the broker";
    return std::exchange(received_, {});
}

} // namespace tessarune::test
