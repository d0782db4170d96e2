/*
 * Keeps a connection to the broker open and passes on the payloads of the command topic. The
 * constructor wires the client's signals and makes the first attempt. A success leads to welcome,
 * which subscribes, and a failure or closure leads to retryLater, whose timer calls attempt again.
 */
#include "controllers/remote/BrokerLink.h"

namespace tessarune {

constexpr std::chrono::seconds KEEP_ALIVE = 30'000s;

// The client's settings are read from account_, not from the moved-from argument, so account_ must
// stay declared before client_.
BrokerLink::BrokerLink(Clock& clock, const Settings& settings, BrokerAccount account, CommandHandler received)
    : account_(std::move(account)), client_(clock, {.broker = settings.brokerHost,
                                                    .caFile = settings.caFile,
                                                    .clientId = account_.clientId,
                                                    .userName = account_.userName,
                                                    .password = account_.password,
                                                    .keepAlive = KEEP_ALIVE}),
      retry_(clock, [this] { attempt(); }) {
    // The signals are connected before attempt is called below, so the outcome of the first
    // attempt is not missed.
    QObject::connect(&client_, &MqttClient::connected, [this] { welcome(); });
    QObject::connect(&client_, &MqttClient::failed, [this](const QString& reason) {
        MQTT_LOG.debug(reason);
        retryLater("Erreur...tentative de re-connexion dans %1 sec.");
    });
    QObject::connect(&client_, &MqttClient::closed,
                     [this] { retryLater("Déconnecté du serveur... tentative de re-connexion dans %1 sec."); });
    QObject::connect(&client_, &MqttClient::received,
                     [this, received = std::move(received)](const QString& topic, const QByteArray& payload) {
                         // Payloads on other topics, which subscribe can add, are dropped here.
                         if (topic == commandTopic())
                             received(payload);
                     });
    MQTT_LOG.debug("Client : " + account_.clientId);
    attempt();
}

void BrokerLink::publish(const QString& subtopic, const QByteArray& payload) {
    if (!client_.publish(account_.baseTopic + subtopic, payload))
        MQTT_LOG.warn("MQTT : socket closed");
}

void BrokerLink::attempt() {
    MQTT_LOG.debug("Connexion au serveur MQTT en cours");
    client_.open();
}

void BrokerLink::welcome() {
    // The next failure after a success starts again from the shortest delay.
    delay_ = FIRST_DELAY;
    MQTT_LOG.debug("Connecté au serveur MQTT");
    // Done on each connection, so commands arrive again after a reconnection.
    subscribe(commandTopic());
}

void BrokerLink::retryLater(const QString& report) {
    MQTT_LOG.debug(report.arg(delay_.count()));
    retry_.startOnce(delay_);
    // Doubled only after the present delay was reported and used: 30 s, 60 s and so on to 1920 s,
    // then 3600 s, where it stays.
    delay_ = std::min(delay_ * 2, LONGEST_DELAY);
}

} // namespace tessarune
